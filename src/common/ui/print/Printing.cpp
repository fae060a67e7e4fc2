#include "common/ui/print/Printing.h"

#include "common/platform/SeamSlot.h"

#include <QPageRanges>
#include <QPrinter>
#include <QSpinBox>
#include <algorithm>
#include <functional>

#include "common/reports/PrintCopies.h"
#include "common/ui/print/PrintDialog.h"
#include "common/ui/print/ReportPreview.h"
#include "common/ui/print/ReportRenderer.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/Dialogs.h"

namespace qv {

namespace {

// Runs a job's drawing on the fill's worker when there is a fill, here
// otherwise. A closed window is Cancelled; anything thrown is a failure.
PrintOutcome drawn(BackgroundFill* fill, const std::function<PrintOutcome()>& draw) {
    if (!fill) return draw();
    PrintOutcome outcome = PrintOutcome::Failed;
    const FillOutcome run = fill->run([&](FillProgress&) { outcome = draw(); });
    if (run.cancelled) return PrintOutcome::Cancelled;
    return run.error ? PrintOutcome::Failed : outcome;
}

// The pages of the page ranges (none: all) as many times over as copies.
ReportDocument copiesOf(const ReportDocument& doc, int copies, const QPageRanges& ranges) {
    QList<qsizetype> pages;
    for (qsizetype i = 0; i < doc.pageCount(); ++i) {
        if (ranges.isEmpty() || ranges.contains(int(i + 1))) pages << i;
    }
    ReportDocument all = doc;
    all.pages.clear();
    all.madePages = {pages.size() * std::max(copies, 0),
                     [doc, pages](qsizetype index) { return doc.page(pages[index % pages.size()]); }};
    return all;
}

class RealPrinting final : public Printing {
public:
    PrintOutcome print(QWidget* parent, const ReportDocument& doc, BackgroundFill* fill) override {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPrinter(printer, doc);
        PrintDialog dialog(&printer, parent);
        dialog.setMinMax(1, int(doc.pageCount()));
        if (dialogs().exec(dialog) != QDialog::Accepted) return PrintOutcome::Cancelled;
        // The report is drawn in A4 millimetres: whatever paper or orientation
        // the dialog chose, the report's page wins.
        SetUpPrinter(printer, doc);
        if (!printer.outputFileName().isEmpty()) {
            // A file is one job: the chosen pages as many times over as the
            // copies asked for, one after another.
            const ReportDocument copies = copiesOf(doc, printer.copyCount(), printer.pageRanges());
            // A range past the last page: nothing to print.
            if (copies.pageCount() == 0) return PrintOutcome::Done;
            const QString file = printer.outputFileName();
            return drawn(fill, [&] {
                return WriteReportPdf(copies, file) ? PrintOutcome::Done : PrintOutcome::FileFailed;
            });
        }
        // Qt lets a worker thread paint on a printer (not on widgets).
        return drawn(fill, [&] {
            const bool ok = RenderReport(doc, printer);
            return ok && printer.printerState() != QPrinter::Error ? PrintOutcome::Done : PrintOutcome::Failed;
        });
    }

    PrintOutcome printCopies(QWidget* parent, const ReportDocument& doc, int copies) override {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPrinter(printer, doc);
        printer.setCopyCount(copies);
        PrintDialog dialog(&printer, parent);
        // Only pages the printout has can be chosen.
        dialog.setMinMax(1, int(doc.pageCount()));
        // The dialog's own copies box would take up to 999.
        for (QSpinBox* box : dialog.findChildren<QSpinBox*>(QStringLiteral("copies"))) box->setMaximum(kMaxPrintCopies);
        if (dialogs().exec(dialog) != QDialog::Accepted) return PrintOutcome::Cancelled;
        const int jobs = printer.copyCount();
        if (jobs > kMaxPrintCopies) return PrintOutcome::Failed;
        printer.setCopyCount(1);
        SetUpPrinter(printer, doc);
        if (!printer.outputFileName().isEmpty()) {
            // A file is one job: every copy in it, one after another.
            const ReportDocument copies = copiesOf(doc, jobs, printer.pageRanges());
            if (copies.pageCount() == 0) return PrintOutcome::Done;
            return WriteReportPdf(copies, printer.outputFileName()) ? PrintOutcome::Done : PrintOutcome::FileFailed;
        }
        // Each begin and end of the painter is one job of one copy.
        for (int i = 0; i < jobs; ++i) {
            if (!RenderReport(doc, printer)) return PrintOutcome::Failed;
        }
        return PrintOutcome::Done;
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
