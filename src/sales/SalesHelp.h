#pragma once
// The help topics of the sales register's windows (the card's own is
// TfrmRegistro::helpTopic).
#include "common/platform/HelpTopic.h"

namespace qv {

// The sales year menu: the register and the profit summary.
const HelpTopic& MenuRegistroHelpTopic();
// The profit summary's list.
const HelpTopic& RiepCostiHelpTopic();
// The revenue chart and its year menu.
const HelpTopic& RevenueChartHelpTopic();

}  // namespace qv
