#pragma once
// A printing double: every print job and preview is rendered by the real
// renderer into a PDF file of a temporary folder, and the documents are kept
// for the test to read.
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <vector>

#include "common/ui/print/Printing.h"
#include "common/ui/print/ReportRenderer.h"
#include "common/ui/window/BackgroundFill.h"

namespace qv::test {

class FakePrinting : public Printing {
public:
    struct Job {
        bool preview = false;
        ReportDocument doc;
        QString pdf;  // where it was rendered
    };
    std::vector<Job> jobs;
    PrintOutcome answer = PrintOutcome::Done;  // Cancelled or Failed to play those cases
    // printCopies: the copies each call proposed, and the number the person
    // leaves in the print dialog (nothing: the one proposed).
    std::vector<int> copiesProposed;
    std::optional<int> dialogCopies;
    // Called where each job starts to be drawn (on the fill's worker for a
    // job with a fill): a test holds the drawing there.
    std::function<void()> onDraw;

    FakePrinting() { setPrinting(this); }
    ~FakePrinting() override { setPrinting(nullptr); }

    // With a fill, the job is rendered on its worker, as the real one is.
    PrintOutcome print(QWidget*, const ReportDocument& doc, BackgroundFill* fill) override {
        if (!fill) return run(false, doc);
        PrintOutcome outcome = PrintOutcome::Failed;
        const FillOutcome drawn = fill->run([&](FillProgress&) { outcome = run(false, doc); });
        return drawn.cancelled ? PrintOutcome::Cancelled : outcome;
    }
    PrintOutcome preview(QWidget*, const ReportDocument& doc) override { return run(true, doc); }
    // One job per copy, as the real printer gets them.
    PrintOutcome printCopies(QWidget*, const ReportDocument& doc, int copies) override {
        copiesProposed.push_back(copies);
        if (answer != PrintOutcome::Done) return answer;
        for (int i = 0; i < dialogCopies.value_or(copies); ++i) {
            const PrintOutcome outcome = run(false, doc);
            if (outcome != PrintOutcome::Done) return outcome;
        }
        return PrintOutcome::Done;
    }

private:
    PrintOutcome run(bool preview, const ReportDocument& doc) {
        if (answer != PrintOutcome::Done) return answer;
        if (onDraw) onDraw();
        const QString pdf = dir_.filePath(QStringLiteral("job%1.pdf").arg(jobs.size()));
        // Every page made and kept, for the test to read after the job.
        jobs.push_back({preview, doc.laidOut(), pdf});
        return WriteReportPdf(doc, pdf) ? PrintOutcome::Done : PrintOutcome::Failed;
    }
    QTemporaryDir dir_;
};

}  // namespace qv::test
