#pragma once
// The schedule card's page ("SCHEDA SCADENZA O APPUNTAMENTO"), printed or
// previewed from the card as it is shown, saved or not; no PDF.
#include "common/reports/CardSheet.h"
#include "common/ui/print/ReportPrint.h"

class QWidget;

namespace qv {

// Twenty rows titCampo01/txtCampo01 .. titCampo20/txtCampo20 read from the
// card's controls, then four rows of one blank each.
const CardSheet& ScheduleCardSheet();

// Fills the page (the footer from one reading of the clock) and prints it or
// shows the preview.
void PrintScheduleCard(QWidget* parent, const CardValues& values, CardOutput output);

}  // namespace qv
