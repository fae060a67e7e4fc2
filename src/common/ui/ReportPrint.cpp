/*
 * Sends reports to the printer, the print preview or a PDF file, and shows an error only when that
 * fails. List reports are built here with a footer from the clock's current time. Card reports
 * arrive already built and go to the output the caller picks.
 */
#include "common/ui/ReportPrint.h"

#include "common/Clock.h"
#include "common/Desktop.h"
#include "common/ProgramFolder.h"
#include "common/ReportList.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Printing.h"
#include "common/ui/ReportRenderer.h"

namespace qv {

namespace {
// Any outcome other than Failed passes without a message.
void reportOutcome(QWidget* parent, PrintOutcome outcome) {
    if (outcome == PrintOutcome::Failed) showError(parent, kPrintFailedMessage);
}
}  // namespace

void PrintListReport(QWidget* parent, const QString& title, const QStringList& lines) {
    const ReportDocument doc = BuildListReport(title, lines, ListFooterText(clock().now()));
    reportOutcome(parent, printing().print(parent, doc));
}

void PrintCardReport(QWidget* parent, const ReportDocument& card, CardOutput output, const QString& pdfFileName) {
    switch (output) {
    case CardOutput::Print:
        reportOutcome(parent, printing().print(parent, card));
        return;
    case CardOutput::Preview:
        reportOutcome(parent, printing().preview(parent, card));
        return;
    case CardOutput::Pdf: {
        // The PDF path comes from programPath on the caller's file name. After a successful write
        // the user is asked whether to open it; a refusal leaves the file on disk.
        const QString path = programPath(pdfFileName);
        if (!WriteReportPdf(card, path)) {
            showError(parent, kPdfFailedMessage);
            return;
        }
        // The shell's opener lies above this layer; for a path it hands over
    // exactly this one argument.
        if (dialogs().confirm(parent, kPdfDoneQuestion)) desktop().open(path);
        return;
    }
    }
}

}  // namespace qv
