#pragma once
// The sales card's page, "Scheda articolo", printed or previewed through the
// print and preview dialog pair (TfrmStampaRegistro and
// TfrmAnteprimaRegistro): the sale as the card shows it, saved or not, twice
// on one A4 sheet, the customer's copy (names ending "_A") above the firm's
// ("_B"), each with its signature line.
#include "common/ui/print/CardPrintDialog.h"

namespace qv {

const CardPrintPair& SalePrintPair();

}  // namespace qv
