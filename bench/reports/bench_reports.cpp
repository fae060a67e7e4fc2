// The customer export against references measured in the same run, on a
// generated "Clienti.pro" (generate_clienti): bench_reports <path to Clienti.pro>
//   opening the export window, grid filled and shown   vs  cat FILE > /dev/null (warm): at most 3x
//   the window while it fills                          vs  a 50 ms timer: no gap over 200 ms
//   writing "Clienti.xls" from the grid                 vs  dd writing as many bytes into a new file
//                                                           (synced, as the whole-file writer syncs): at most 2x
//   memory of the open grid, at its peak                vs  the archive's own size: below
#include <QApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

#include "../BenchArchive.h"
#include "../EventLoopProbe.h"
#include "../Measure.h"
#include "../Reference.h"

#include "common/ProgramFolder.h"
#include "common/Spreadsheet.h"
#include "common/SpreadsheetGrid.h"
#include "customers/ExpClienti.h"

using namespace qv;
using namespace qv::bench;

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
    // Into a new file, as dd below; then over the file just written, which
    // the whole-file writer replaces only once the new one is complete.
    const auto save = [&] {
        if (!SaveSpreadsheet(xls, spec, window.grid())) std::printf("export failed\n");
    };
    double writeMs = 1e300;
    for (int i = 0; i < 3; ++i) {
        QFile::remove(xls);
        writeMs = std::min(writeMs, bestMs(1, save));
    }
    const double overMs = bestMs(3, save);
    const qint64 bytes = QFileInfo(xls).size();
    QFile::remove(xls);
    const QString ddFile = programPath(QStringLiteral("dd.out"));
    const double ddSyncMs = ddMs(ddFile, bytes, true);
    const double ddPlainMs = ddMs(ddFile, bytes, false);
    const bool writeOk = writeMs <= 2 * ddSyncMs;
    ok = ok && writeOk;
    std::printf("write Clienti.xls (%.1f MB): %.0f ms  vs dd conv=fdatasync %.0f ms: %.2fx (limit 2x)  [%s]\n",
                double(bytes) / (1 << 20), writeMs, ddSyncMs, writeMs / ddSyncMs, verdict(writeOk));
    std::printf("  dd without sync: %.0f ms (%.2fx); writing over the previous export: %.0f ms (%.2fx dd synced)\n",
                ddPlainMs, writeMs / ddPlainMs, overMs, overMs / ddSyncMs);
    return ok ? 0 : 1;
}
