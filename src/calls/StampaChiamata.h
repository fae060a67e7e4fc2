#pragma once
// The calls card's page, "Scheda chiamata", printed or previewed through the
// print and preview dialog pair (TfrmStampaChiamata and
// TfrmAnteprimaChiamata): the call as the card shows it, saved or not.
#include "common/ui/print/CardPrintDialog.h"

namespace qv {

const CardPrintPair& CallPrintPair();

}  // namespace qv
