#pragma once
// The help topics of the schedule's windows: the schedule window (start
// screen and card), the deadline grids and the export.
#include "common/platform/HelpTopic.h"

namespace qv {

const HelpTopic& ScadenzarioHelpTopic();

// The deadline grids share their paragraphs; the imminent grid's title says
// "o" where the daily and monthly grids' say "e".
inline const QString kImminentGridHelpTitle = QStringLiteral("Visualizzazione scadenze o appuntamenti.");
inline const QString kDeadlineGridHelpTitle = QStringLiteral("Visualizzazione scadenze e appuntamenti.");
HelpTopic DeadlineGridHelpTopic(const QString& title);

const HelpTopic& ExpScadenzarioHelpTopic();

}  // namespace qv
