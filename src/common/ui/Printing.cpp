#include "common/ui/Printing.h"

#include "common/SeamSlot.h"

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

using Slot = SeamSlot<Printing, RealPrinting>;

}  // namespace

Printing& printing() { return Slot::get(); }

void setPrinting(Printing* p) { Slot::set(p); }

}  // namespace qv
