/*
 * Routes the list and card reports to their outputs and turns each outcome into a message for the
 * user. Print and preview go through the printing seam, with failures reported by
 * ReportPrintOutcome. A list prints on the window's background fill, while a card prints without
 * one. PDF output writes into the program folder and asks whether to open the file only after a
 * successful write.
 */
#include "common/ui/print/ReportPrint.h"

#include "common/platform/Clock.h"
#include "common/platform/Opener.h"
#include "common/platform/ProgramFolder.h"
#include "common/reports/ReportList.h"
#include "common/ui/print/Printing.h"
#include "common/ui/print/ReportRenderer.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/Dialogs.h"

namespace qv {

// Done and Cancelled show nothing; each of the two failure kinds has its own message box.
void ReportPrintOutcome(QWidget* parent, PrintOutcome outcome) {
    if (outcome == PrintOutcome::Failed) showError(parent, kPrintFailedMessage);
    if (outcome == PrintOutcome::FileFailed) showError(parent, kPrintFileFailedMessage);
}

void PrintListReport(QWidget* parent, BackgroundFill& fill, const QString& title, const ListLineSource& lines) {
    // The footer's time is read once, before any page is laid out, so every page carries the same
    // moment.
    const ReportDocument doc = ListReport(title, lines, ListFooterText(clock().now()));
    ReportPrintOutcome(parent, printing().print(parent, doc, &fill));
}

void PrintCardReport(QWidget* parent, const ReportDocument& card, CardOutput output, const QString& pdfFileName) {
    switch (output) {
    case CardOutput::Print:
        ReportPrintOutcome(parent, printing().print(parent, card));
        return;
    case CardOutput::Preview:
        ReportPrintOutcome(parent, printing().preview(parent, card));
        return;
    case CardOutput::Pdf: {
        const QString path = programPath(pdfFileName);
        if (!WriteReportPdf(card, path)) {
            showError(parent, kPdfFailedMessage);
            return;
        }
        // The path is wrapped in double quotes before it goes to the desktop opener.
        if (dialogs().confirm(parent, kPdfDoneQuestion)) OpenWithDesktop(QLatin1Char('"') + path + QLatin1Char('"'));
        return;
    }
    }
}

}  // namespace qv
