#pragma once
// The main menu's help topic: the general tour of the program.
#include "common/HelpTopic.h"

namespace qv {

const HelpTopic& AvvioHelp();

}  // namespace qv
