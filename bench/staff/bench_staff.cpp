// The staff windows against references measured in the same run, on a
// generated "Dipendenti.pro" (generate_dipendenti):
//   bench_staff <path to Dipendenti.pro>
//   renewals list filled (window, list shown)    vs  grep -c for one word over the file: at most 3x
//   staff search with two criteria               vs  the same grep -c: at most 3x
//   export window, grid filled and shown         peak memory below the archive's size
// Each is also given as a ratio to `cat FILE > /dev/null` (warm cache).
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>

#include <cstdio>

#include "../BenchArchive.h"
#include "../Measure.h"
#include "../Reference.h"

#include "common/records/RecordFile.h"
#include "common/records/StaffRecord.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/search/Search.h"
#include "staff/DaRinnovare.h"
#include "staff/ExpIstruttori.h"
#include "staff/TrovaIstruttori.h"

using namespace qv;
using namespace qv::bench;

namespace {


}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto archive = archiveArgument(argc, argv, "bench_staff");
    if (!archive) return 2;
    const QFileInfo& info = *archive;
    const QString path = info.absoluteFilePath();
    bool ok = true;

    // Memory first, before other runs leave freed memory in the process.
    {
        resetPeak();
        const long before = statusKb("VmRSS:");
        QElapsedTimer t;
        t.start();
        TfrmExpIstruttori window;
        window.fill();
        window.show();
        QApplication::processEvents();
        const double openMs = static_cast<double>(t.elapsed());
        const long peakKb = statusKb("VmHWM:") - before;
        const double archiveMb = double(info.size()) / (1 << 20);
        const bool memOk = peakKb / 1024.0 < archiveMb;
        ok = ok && memOk;
        std::printf("export window (%d rows, opened in %.0f ms): peak %.1f MB vs archive %.1f MB [%s]\n",
                    window.grid().rowCount(), openMs, peakKb / 1024.0, archiveMb, verdict(memOk));
    }

    const QString word = QStringLiteral("Rossi");

    RecordFile probe(path, kStaffLayout);
    const qint64 records = probe.count();
    probe.close();
    std::printf("file: %lld records, %.0f MB\n", static_cast<long long>(records), info.size() / 1e6);

    // Warm cache: one pass of cat before timing.
    catMs(path, 1);
    QByteArray grepCount;
    const double readMs = catMs(path, 5);
    const double grepMs = grepCountMs(path, word, &grepCount);
    std::printf("reference grep -c %s (%s lines): %.1f ms; cat > /dev/null: %.1f ms\n", qPrintable(word),
                grepCount.constData(), grepMs, readMs);

    // The renewals list as the card opens it: today read once, the file
    // scanned, the due contracts listed and shown.
    size_t due = 0;
    const double renewalsMs = bestMs(5, [&] {
        TfrmDaRinnovare list;
        list.fill();
        due = list.entries().size();
    });
    const bool renewalsOk = renewalsMs <= 3 * grepMs;
    ok = ok && renewalsOk;
    std::printf("renewals list (%zu due): %.1f ms: %.2fx grep (limit 3) [%s], %.2fx cat\n", due, renewalsMs,
                renewalsMs / grepMs, verdict(renewalsOk), renewalsMs / readMs);

    // The staff search with two criteria, the scan alone and through the window.
    const std::vector<SearchCriterion> criteria = {{staff::Cognome, QStringLiteral("rossi")},
                                                   {staff::Codice, QStringLiteral("agente")}};
    size_t found = 0;
    const double searchMs = bestMs(5, [&] {
        found = SearchRecords(path, kStaffLayout, criteria, BuildStaffListLine).size();
    });
    const bool searchOk = searchMs <= 3 * grepMs;
    ok = ok && searchOk;
    std::printf("staff search Cognome~\"rossi\" and Mansione~\"agente\" (%zu found): %.1f ms: %.2fx grep (limit 3) "
                "[%s], %.2fx cat\n",
                found, searchMs, searchMs / grepMs, verdict(searchOk), searchMs / readMs);
    const double windowMs = bestMs(3, [&] {
        TfrmTrovaIstruttori w;
        w.findChild<QLineEdit*>(QStringLiteral("txtCognome"))->setText(QStringLiteral("rossi"));
        w.findChild<QLineEdit*>(QStringLiteral("txtCodice"))->setText(QStringLiteral("agente"));
        w.cmdCerca();
    });
    std::printf("  the same through the window, list shown: %.1f ms: %.2fx grep, %.2fx cat\n", windowMs,
                windowMs / grepMs, windowMs / readMs);
    return ok ? 0 : 1;
}
