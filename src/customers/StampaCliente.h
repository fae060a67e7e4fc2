#pragma once
// The customer card's page: print, preview, and "Cliente.pdf" with the offer
// to open it. What is printed is what the card shows, saved or not.
#include "common/platform/ProgramFiles.h"
#include "common/reports/ReportCard.h"
#include "common/ui/print/ReportPrint.h"

class QWidget;

namespace qv {

inline const QString kCustomerPdfFileName = QLatin1String(files::kCustomerPdf);

// The control names the page reads, in row order.
const QStringList& CustomerCardControlNames();

// The page for these control texts with this footer.
ReportDocument BuildCustomerCardReport(const CardValues& values, const QString& footer);

// Fills the page (the footer from one reading of the clock) and sends it to
// the output.
void PrintCustomerCard(QWidget* parent, const CardValues& values, CardOutput output);

}  // namespace qv
