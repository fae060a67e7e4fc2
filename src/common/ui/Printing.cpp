#include "common/ui/Printing.h"

#include "common/SeamSlot.h"

#include <QPrintDialog>
#include <QPrinter>

#include "common/ui/Dialogs.h"
#include "common/ui/ReportPreview.h"
#include "common/ui/ReportRenderer.h"

namespace qv {

namespace {

class RealPrinting final : public Printing {
public:
    PrintOutcome print(QWidget* parent, const ReportDocument& doc) override {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPrinter(printer, doc);
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("dlgStampa"));
        dialog.setMinMax(1, int(doc.pages.size()));
        if (dialogs().exec(dialog) != QDialog::Accepted) return PrintOutcome::Cancelled;
        // The report is drawn in A4 millimetres: whatever paper or orientation
        // the dialog chose, the report's page wins.
        SetUpPrinter(printer, doc);
        // Printed to a file: written whole and synced like any other PDF, not
        // by the printer's own PDF engine, which hides failed writes.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
            return WriteReportPdf(doc, printer.outputFileName(), printer.pageRanges()) ? PrintOutcome::Done
                                                                                        : PrintOutcome::Failed;
        }
        return RenderReport(doc, printer) ? PrintOutcome::Done : PrintOutcome::Failed;
    }

    PrintOutcome preview(QWidget* parent, const ReportDocument& doc) override {
        ReportPreview dialog(doc, parent);
        dialogs().exec(dialog);
        return dialog.renderedWell() ? PrintOutcome::Done : PrintOutcome::Failed;
    }
};

using Slot = SeamSlot<Printing, RealPrinting>;

}  // namespace

Printing& printing() { return Slot::get(); }

void setPrinting(Printing* p) { Slot::set(p); }

}  // namespace qv
