// The customer export against references measured in the same run, on a
// generated "Clienti.pro" (generate_clienti): bench_reports <path to Clienti.pro>
//   opening the export window, grid filled and shown  vs  the customer search over the file: at most 2x
//   writing "Clienti.xls" from the grid               vs  filling the grid: at most 3x
//   memory of the open grid                           vs  the archive's own size: below
#include <QApplication>
#include <QFileInfo>

#include <cstdio>

#include "../BenchArchive.h"
#include "../Measure.h"

#include "common/CustomerRecord.h"
#include "common/ProgramFolder.h"
#include "common/RecordFile.h"
#include "common/Search.h"
#include "common/Spreadsheet.h"
#include "common/SpreadsheetGrid.h"
#include "customers/ExpClienti.h"
#include "customers/TrovaClienti.h"

using namespace qv;
using namespace qv::bench;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto archive = archiveArgument(argc, argv, "bench_reports");
    if (!archive) return 2;
    const QFileInfo& info = *archive;
    const double archiveMb = double(info.size()) / (1 << 20);
    bool ok = true;

    // Memory first, before other runs leave freed memory in the process.
    long gridKb = 0, peakKb = 0;
    {
        resetPeak();
        const long before = statusKb("VmRSS:");
        TfrmExpClienti window;
        window.fill();
        window.show();
        QApplication::processEvents();
        gridKb = statusKb("VmRSS:") - before;
        peakKb = statusKb("VmHWM:") - before;
        std::printf("grid rows: %d\n", window.grid().rowCount());
    }
    const bool memOk = peakKb / 1024.0 < archiveMb;
    ok = ok && memOk;
    std::printf("open grid memory: %.1f MB resident, %.1f MB peak  vs archive %.1f MB  [%s]\n", gridKb / 1024.0,
                peakKb / 1024.0, archiveMb, verdict(memOk));

    // Reference: the customer search over the same file, every record listed.
    const QString path = info.absoluteFilePath();
    const double searchMs = bestMs(3, [&] {
        RecordFile file(path, kCustomerLayout);
        const auto found = SearchRecords(file, {}, BuildCustomerListLine);
        file.close();
        if (found.empty()) std::printf("empty search\n");
    });
    const double openMs = bestMs(3, [&] {
        TfrmExpClienti window;
        window.fill();
        window.show();
        QApplication::processEvents();
    });
    const bool openOk = openMs <= 2 * searchMs;
    ok = ok && openOk;
    std::printf("open export window: %.0f ms  vs search (all records) %.0f ms: %.2fx (limit 2x)  [%s]\n", openMs,
                searchMs, openMs / searchMs, verdict(openOk));

    SpreadsheetGridModel grid(CustomerGridHeaders());
    const double fillMs = bestMs(3, [&] { FillCustomerGrid(grid); });
    const QString xls = programPath(QStringLiteral("Clienti.xls"));
    const double writeMs = bestMs(3, [&] {
        if (!SaveSpreadsheet(xls, CustomerExportSpec(), grid)) std::printf("export failed\n");
    });
    const bool writeOk = writeMs <= 3 * fillMs;
    ok = ok && writeOk;
    std::printf("write Clienti.xls (%.1f MB): %.0f ms  vs grid fill %.0f ms: %.2fx (limit 3x)  [%s]\n",
                double(QFileInfo(xls).size()) / (1 << 20), writeMs, fillMs, writeMs / fillMs, verdict(writeOk));
    return ok ? 0 : 1;
}
