#pragma once
// The staff card's page, "Scheda Dipendente", printed or previewed through
// the print and preview dialog pair (TfrmStampaIstruttore and
// TfrmAnteprimaIstruttore): 41 rows read from the card as it is shown, saved
// or not. The days of notice and the attachments are not printed.
#include "common/ui/print/CardPrintDialog.h"

namespace qv {

const CardPrintPair& StaffPrintPair();

}  // namespace qv
