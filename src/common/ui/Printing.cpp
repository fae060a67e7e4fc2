#include "common/ui/Printing.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "common/ui/Dialogs.h"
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
        if (dialogs().exec(dialog) != QDialog::Accepted) return PrintOutcome::Cancelled;
        // The dialog may have changed the orientation; the report's page wins.
        printer.setFullPage(true);
        printer.setPageOrientation(doc.orientation);
        return RenderReport(doc, printer) ? PrintOutcome::Done : PrintOutcome::Failed;
    }

    PrintOutcome preview(QWidget* parent, const ReportDocument& doc) override {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPrinter(printer, doc);
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("dlgAnteprima"));
        dialog.setWindowTitle(QStringLiteral(" Anteprima di stampa"));
        bool ok = true;
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
            target->setFullPage(true);
            if (!RenderReport(doc, *target)) ok = false;
        });
        dialogs().exec(dialog);
        return ok ? PrintOutcome::Done : PrintOutcome::Failed;
    }
};

RealPrinting& realPrinting() {
    static RealPrinting p;
    return p;
}
Printing*& current() {
    static Printing* active = &realPrinting();
    return active;
}

}  // namespace

Printing& printing() { return *current(); }

void setPrinting(Printing* p) { current() = p ? p : &realPrinting(); }

}  // namespace qv
