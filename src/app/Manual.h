#pragma once
// Every help topic of the program, in the order of the manual "Guida.pdf".
#include <QList>

#include "common/HelpTopic.h"

namespace qv {

QList<HelpTopic> ManualTopics();

}  // namespace qv
