#pragma once
// The main menu's help topic: the general tour of the program.
#include "common/platform/HelpTopic.h"

namespace qv {

const HelpTopic& AvvioHelp();

}  // namespace qv
