// Printing the list of every customer to a PDF file, on a generated
// "Clienti.pro": bench_listprint <path to Clienti.pro>
//   the customer search window lists every record, as it does for a person
//   (its own result list, held by the window while it prints), then its print
//   button with the print dialog sent to a file beside the archive (removed
//   after): what the print costs above the list it prints (limit 100 MB), the
//   whole program's peak (limit 900 MB), the longest event-loop gap while it
//   prints (limit 200 ms), and the time beside `cat FILE > /dev/null`.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cstdio>

#include "../BenchArchive.h"
#include "../EventLoopProbe.h"
#include "../Measure.h"
#include "../Reference.h"

#include "common/ui/window/Dialogs.h"
#include "customers/TrovaClienti.h"

using namespace qv;
using namespace qv::bench;

namespace {

// The print dialog answered at once with printing to `pdf`; any message box
// is a failure of the benchmark.
class PrintToFile final : public Dialogs {
public:
    explicit PrintToFile(QString pdf) : pdf_(std::move(pdf)) {}
    qint64 dialogAtMs = -1;  // from the click
    int messages = 0;
    QElapsedTimer sinceClick;

    void message(QWidget*, MessageKind, const QString& text) override {
        ++messages;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool confirm(QWidget*, const QString&) override { return true; }
    int exec(QDialog& dialog) override {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (!print) return QDialog::Rejected;
        dialogAtMs = sinceClick.elapsed();
        print->printer()->setOutputFileName(pdf_);
        return QDialog::Accepted;
    }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFile(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }

private:
    QString pdf_;
};

const char* overIf(bool over) { return over ? "OVER" : "PASS"; }

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto archive = archiveArgument(argc, argv, "bench_listprint");
    if (!archive) return 2;
    const QString pdf = archive->absolutePath() + QStringLiteral("/bench_listprint.pdf");
    QFile::remove(pdf);
    PrintToFile dialogs(pdf);
    setDialogs(&dialogs);

    const double cat = catMs(archive->absoluteFilePath(), 3);
    TfrmTrovaClienti window;
    window.show();
    QApplication::processEvents();
    window.cmdCerca();  // every field blank: every customer, the list the window shows
    QApplication::processEvents();
    const double listedMb = double(statusKb("VmRSS:")) / 1024;
    const double searchPeakMb = double(statusKb("VmHWM:")) / 1024;
    std::printf("list print of %zu customers (%.1f MB listed; the window holding its list: %.0f MB, %.0f MB at the "
                "search's peak)\n",
                window.results()->entries().size(), double(archive->size()) / (1 << 20), listedMb, searchPeakMb);

    resetPeak();  // from here, the print's own peak over the list held
    EventLoopProbe probe;
    QElapsedTimer took;
    probe.during([&] {
        took.start();
        dialogs.sinceClick.start();
        window.results()->print();
    });
    const double ms = double(took.nsecsElapsed()) / 1e6;
    const double printPeakMb = double(statusKb("VmHWM:")) / 1024;
    const double extraMb = printPeakMb - listedMb;
    const double peakMb = std::max(searchPeakMb, printPeakMb);
    const qint64 bytes = QFile(pdf).size();
    const bool written = bytes > 0 && dialogs.messages == 0 && !window.results()->entries().empty();
    std::printf("  print dialog after %lld ms; PDF of %.1f MB written, the list still shown: %s\n",
                dialogs.dialogAtMs, double(bytes) / (1 << 20), verdict(written));
    std::printf("  print: %.0f ms; cat FILE > /dev/null: %.1f ms (print/cat %.1f)\n", ms, cat, ms / cat);
    std::printf("  longest event-loop gap %lld ms (limit 200) %s\n", probe.longestGapMs(),
                verdict(probe.longestGapMs() < 200));
    std::printf("  the print above the list: %.0f MB (peak %.0f MB over %.0f MB; limit 100) %s\n", extraMb,
                printPeakMb, listedMb, overIf(extraMb > 100));
    std::printf("  program peak %.0f MB (limit 900) %s\n", peakMb, overIf(peakMb >= 900));
    QFile::remove(pdf);
    setDialogs(nullptr);
    return written ? 0 : 1;
}
