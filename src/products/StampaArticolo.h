#pragma once
// The product card's page ("SCHEDA ARTICOLO"): print, and "Articolo.pdf" with
// the offer to open it. What is printed is what the card shows, saved or not.
#include "common/platform/ProgramFiles.h"
#include "common/reports/CardSheet.h"
#include "common/ui/print/ReportPrint.h"

class QWidget;

namespace qv {

inline const QString kProductPdfFileName = QLatin1String(files::kProductPdf);

// The page: 24 rows titCampo01/txtCampo01 to titCampo24/txtCampo24 read from
// the card's controls. Its captions are the page's own, not always the card's.
const CardSheet& ProductCardSheet();

// Fills the page (the footer from one reading of the clock) and sends it to
// the output.
void PrintProductCard(QWidget* parent, const CardValues& values, CardOutput output);

}  // namespace qv
