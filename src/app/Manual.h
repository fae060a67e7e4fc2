#pragma once
// Every help topic of the program, in the order of the manual "Guida.pdf".
#include <QList>

#include "common/platform/HelpTopic.h"

namespace qv {

QList<HelpTopic> ManualTopics();

}  // namespace qv
