// The customer export against references measured in the same run, on a
// generated "Clienti.pro" (generate_clienti): bench_reports <path to Clienti.pro>
//   opening the export window, grid filled and shown   vs  cat FILE > /dev/null (warm): at most 3x
//   the window while it fills                          vs  a 50 ms timer: no gap over 200 ms
//   writing "Clienti.xls" from the grid, into a new     vs  dd writing as many bytes into a new file
//   file and over the previous export (median of 3)         (synced, as the whole-file writer syncs;
//                                                           median of 3): at most 1.15x each
//   memory of the open grid, at its peak                vs  the archive's own size: below
#include <QApplication>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <utility>
#include <vector>

#include "../BenchArchive.h"
#include "../EventLoopProbe.h"
#include "../Measure.h"
#include "../Reference.h"

#include "common/platform/ProgramFolder.h"
#include "common/reports/Spreadsheet.h"
#include "common/reports/SpreadsheetGrid.h"
#include "customers/ExpClienti.h"

using namespace qv;
using namespace qv::bench;

namespace {

// Each write starts from a settled disk: what the one before left for the
// disk to write or free (an old export is let go off the writer's thread) is
// charged to neither the next export nor dd.
void settle() {
    ::sync();
    QThread::msleep(1000);
    ::sync();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto archive = archiveArgument(argc, argv, "bench_reports");
    if (!archive) return 2;
    const QFileInfo& info = *archive;
    const QString path = info.absoluteFilePath();
    const double archiveMb = double(info.size()) / (1 << 20);
    bool ok = true;

    // Memory first, before other runs leave freed memory in the process.
    long gridKb = 0, peakKb = 0;
    {
        resetPeak();
        const long before = statusKb("VmRSS:");
        TfrmExpClienti window;
        window.show();
        window.fill();
        QApplication::processEvents();
        gridKb = statusKb("VmRSS:") - before;
        peakKb = statusKb("VmHWM:") - before;
        std::printf("grid rows: %d\n", window.grid().rowCount());
    }
    const bool memOk = peakKb / 1024.0 < archiveMb;
    ok = ok && memOk;
    std::printf("open grid memory: %.1f MB resident, %.1f MB peak  vs archive %.1f MB  [%s]\n", gridKb / 1024.0,
                peakKb / 1024.0, archiveMb, verdict(memOk));

    const double readMs = catMs(path);
    // From the card's command until the filled grid is painted.
    const double openMs = bestMs(3, [&] {
        TfrmExpClienti window;
        window.show();
        window.fill();
        QApplication::processEvents();
    });
    const bool openOk = openMs <= 3 * readMs;
    ok = ok && openOk;
    std::printf("open export window, grid filled and shown: %.0f ms  vs cat %.0f ms: %.2fx (limit 3x)  [%s]\n",
                openMs, readMs, openMs / readMs, verdict(openOk));

    TfrmExpClienti window;
    window.show();
    EventLoopProbe probe;
    probe.during([&] { window.fill(); });
    const bool loopOk = probe.longestGapMs() <= 200;
    ok = ok && loopOk;
    std::printf("event loop during the fill: %d timer ticks, longest gap %lld ms (limit 200 ms)  [%s]\n",
                probe.ticks(), static_cast<long long>(probe.longestGapMs()), verdict(loopOk));

    const QString xls = programPath(QStringLiteral("Clienti.xls"));
    const SpreadsheetSpec& spec = CustomerExportSpec();
    const auto save = [&] {
        if (!SaveSpreadsheet(xls, spec, window.grid())) std::printf("export failed\n");
    };
    // Each round writes into a new file, then over the file just written
    // (replaced only once the new one is complete), then dd as many bytes
    // into a new file: interleaved, so a busy moment of the machine falls on
    // all three alike.
    std::vector<double> fresh, over, ddSync;
    qint64 bytes = 0;
    const QString ddFile = programPath(QStringLiteral("dd.out"));
    for (int round = 0; round < 3; ++round) {
        QFile::remove(xls);
        settle();
        fresh.push_back(bestMs(1, save));
        settle();
        over.push_back(bestMs(1, save));
        bytes = QFileInfo(xls).size();
        QFile::remove(ddFile);
        settle();
        ddSync.push_back(ddMs(ddFile, bytes, true, 1));
    }
    QFile::remove(xls);
    const double ddPlainMs = ddMs(ddFile, bytes, false);
    const double ddSyncMs = median(ddSync);
    constexpr double kWriteLimit = 1.15;
    std::printf("write Clienti.xls (%.1f MB), medians of 3; dd conv=fdatasync of as many bytes %.0f ms, without sync "
                "%.0f ms\n",
                double(bytes) / (1 << 20), ddSyncMs, ddPlainMs);
    for (const auto& [what, times] : {std::pair{"into a new file", &fresh}, std::pair{"over the previous export", &over}}) {
        const double ms = median(*times);
        const bool within = ms <= kWriteLimit * ddSyncMs;
        ok = ok && within;
        std::printf("  %s: %.0f ms  vs dd conv=fdatasync: %.2fx (limit %.2fx)  [%s]\n", what, ms, ms / ddSyncMs,
                    kWriteLimit, within ? "PASS" : "OVER");
    }
    return ok ? 0 : 1;
}
