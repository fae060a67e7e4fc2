// The calls register over a generated year of calls, against grep -c over the
// same file in the same run (warm cache), and cat FILE > /dev/null beside it:
//   call search, two filters          vs  grep -c for the operator's name: at most 3x
//   yearly listing fill (900 000 rows) vs  cat: at most 3x, grid memory below the file size
//   chart load (the month counts)     vs  cat: at most 1.5x
// bench_calls <work folder> [records]
#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

#include "../Measure.h"
#include "../Reference.h"
#include "../YearlyRecords.h"

#include "calls/ChiamateGrid.h"
#include "calls/TrovaChiamate.h"
#include "common/records/CallRecord.h"
#include "common/records/RecordFile.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/search/MonthlyTotals.h"
#include "common/search/Search.h"
#include "common/text/Months.h"
#include "common/ui/lists/ListingWindow.h"

using namespace qv;
using namespace qv::bench;

namespace {

const char* const kSubjects[] = {"Proposta polizza casa", "Rinnovo contratto", "Presentazione nuovi servizi",
                                 "Richiamata su offerta", "Sollecito pagamento"};
const char* const kOperators[] = {"Bianchi Laura", "Verdi Marco", "Neri Paola", "Gialli Sergio", "Rossi Anna",
                                  "Blu Franco", "Viola Carla"};

bool generate(const QString& path, long count) {
    return GenerateYear(path, kCallLayout, count, [](RecordBuffer& r, long i) {
        using namespace call;
        r.setText(Oggetto, QString::fromLatin1(kSubjects[i % 5]));
        r.setText(Prodotti, QStringLiteral("Polizza vita, polizza auto, assistenza %1").arg(i % 97));
        r.setText(Risposta, QStringLiteral("Interessato, richiamare"));
        r.setText(Grado, QStringLiteral("Medio"));
        r.setText(Conclusioni, QStringLiteral("Appuntamento da fissare"));
        r.setText(Durata, QStringLiteral("%1 minuti").arg(i % 30));
        r.setText(Cliente, QStringLiteral("Cliente numero %1").arg(i));
        r.setText(CodFisc, QStringLiteral("CLNNMR80A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')));
        r.setText(Zona, QStringLiteral("Zona %1").arg(i % 20));
        r.setText(Recapito, QStringLiteral("0543 %1").arg(i));
        r.setText(TelCel, QStringLiteral("333 %1").arg(i));
        r.setText(Email, QStringLiteral("cliente%1@example.it").arg(i));
        r.setText(Note, i % 3 == 0 ? QStringLiteral("Preferisce essere chiamato al mattino") : QString());
        r.setText(Operatore, QString::fromLatin1(kOperators[i % 7]));
    });
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto year = benchYear(argc, argv, "bench_calls <work folder> [records]", QStringLiteral("2024.tel"), kCallLayout, generate);
    if (!year) return 2;
    const long count = year->count;
    const QString path = year->path;
    const double fileMb = double(QFile(path).size()) / 1e6;
    const QString word = QStringLiteral("Neri Paola");
    std::printf("file: %ld calls, %.0f MB\n", count, fileMb);
    const References refs = measureReferences(path, word);
    const auto [cat, grep] = refs;

    // The call search: the month in letters and the operator.
    size_t found = 0;
    const double searchMs = bestMs(3, [&] {
        const ResultLines lines = SearchRecords(
            path, kCallLayout, {{call::MeseRit, QStringLiteral("marzo")}, {call::Operatore, word}}, BuildCallListLine);
        found = lines.size();
    });
    std::printf("call search Mese~\"marzo\" and Operatore~\"%s\": %.1f ms, %zu found\n", qPrintable(word), searchMs,
                found);
    std::printf("  %.2fx grep (limit 3) %s; %.2fx cat\n", searchMs / grep, verdict(searchMs <= 3 * grep),
                searchMs / cat);

    // The yearly listing: every call of the year, sixteen columns.
    ExportWindowConfig config;
    config.layout = &kCallLayout;
    config.columns = CallColumns(false);
    qsizetype rows = 0;
    resetPeak();
    const long before = statusKb("VmRSS:");
    const double listingMs = bestMs(3, [&] {
        GridRows grid(int(config.columns.size()));
        FillExportRows(config, path, YearlyHeadFilter(QString(), 0, QStringLiteral("2024")), grid, nullptr);
        rows = grid.rows();
    });
    const double gridMb = double(statusKb("VmHWM:") - before) * 1024 / 1e6;
    std::printf("yearly listing fill: %.1f ms, %lld rows\n", listingMs, static_cast<long long>(rows));
    printAgainstCat(listingMs, refs, 3);
    std::printf("  peak memory of the fill: %.0f MB, file %.0f MB (limit: below the file) %s\n", gridMb, fileMb,
                verdict(gridMb < fileMb));

    // The chart's load: the calls of the year month by month.
    MonthlySums sums;
    const double chartMs = bestMs(3, [&] {
        sums = SumByMonth(path, kCallLayout, QStringLiteral("2024"),
                          [](const char*) { return std::optional<double>(1); });
    });
    if (!sums.complete) return 1;
    std::printf("chart load: %.1f ms; March %.0f calls\n", chartMs, sums.totals[2]);
    printAgainstCat(chartMs, refs, 1.5);
    return 0;
}
