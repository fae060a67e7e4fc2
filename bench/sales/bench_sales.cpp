// The sales register over a generated year of sales, against grep -c over the
// same file in the same run (warm cache), and cat FILE > /dev/null beside it:
//   sale search, month and customer         vs  grep -c for the customer: at most 3x
//   profit summary, one customer's year     vs  grep -c: at most 3x
//   profit summary, every sale of the year  vs  cat: at most 2x (median of 3), and its
//                                           time per MB of file, which must not grow with the file
//   revenue chart load                      vs  cat: at most 1.5x
//   yearly listing fill                     vs  cat: at most 3x, grid memory below the file size
// bench_sales <work folder> [records]
#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../Measure.h"
#include "../Reference.h"
#include "../YearlyRecords.h"

#include "common/records/RecordBuffer.h"
#include "common/records/SaleRecord.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/search/MonthlyTotals.h"
#include "common/search/Search.h"
#include "common/text/Months.h"
#include "common/text/Numbers.h"
#include "common/ui/lists/ListingWindow.h"
#include "sales/ProfitSummary.h"
#include "sales/RegistroGrid.h"
#include "sales/StatsEntrate.h"
#include "sales/TrovaRegistro.h"

using namespace qv;
using namespace qv::bench;

namespace {

const char* const kCustomers[] = {"Bianchi Laura", "Verdi Marco", "Neri Paola", "Gialli Sergio", "Rossi Anna",
                                  "Blu Franco", "Viola Carla"};
const char* const kArticles[] = {"PN-205-55-R16", "PN-195-65-R15", "CE-LEGA-17", "KIT-CATENE", "TAGLIANDO"};

bool generate(const QString& path, long count) {
    return GenerateYear(path, kSaleLayout, count, [](RecordBuffer& r, long i) {
        using namespace sale;
        r.setText(Codice, QString::fromLatin1(kArticles[i % 5]));
        r.setText(Tipologia, QStringLiteral("Pneumatico invernale"));
        r.setText(Descrizione,
                  QStringLiteral("Pneumatico invernale con montaggio ed equilibratura, lotto %1").arg(i % 97));
        r.setText(Importo, QStringLiteral("%1,%2").arg(i % 500).arg(i % 100, 2, 10, QLatin1Char('0')));
        r.setText(Consegna, QStringLiteral("Ritiro in sede"));
        r.setText(Pagamento, QStringLiteral("Bonifico bancario a 30 giorni"));
        r.setText(Cliente, QString::fromLatin1(kCustomers[i % 7]) + QStringLiteral(" %1").arg(i % 1000));
        r.setText(CodFisc, QStringLiteral("CLNNMR80A01H%1").arg(i % 1000, 3, 10, QLatin1Char('0')));
        r.setText(Zona, QStringLiteral("Zona %1").arg(i % 20));
        r.setText(Recapito, QStringLiteral("0543 %1").arg(i));
        r.setText(TelCel, QStringLiteral("333 %1").arg(i));
        r.setText(Email, QStringLiteral("cliente%1@example.it").arg(i));
        r.setText(Note, i % 3 == 0 ? QStringLiteral("Consegna al mattino") : QString());
        r.setText(Operatore, QStringLiteral("Agente %1").arg(i % 9));
    });
}

void ratio(const char* what, double ms, double grep, double cat, double limit) {
    std::printf("%s: %.1f ms\n", what, ms);
    std::printf("  %.2fx grep (limit %.0f) %s; %.2fx cat\n", ms / grep, limit, verdict(ms <= limit * grep), ms / cat);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto year = benchYear(argc, argv, "bench_sales <work folder> [records]", QStringLiteral("2024.ven"), kSaleLayout, generate);
    if (!year) return 2;
    const long count = year->count;
    const QString path = year->path;
    const double fileMb = double(QFile(path).size()) / 1e6;
    // One customer's fiscal code: about one sale in a thousand.
    const QString code = QStringLiteral("CLNNMR80A01H042");
    std::printf("file: %ld sales, %.0f MB\n", count, fileMb);
    const References refs = measureReferences(path, code);
    const auto [cat, grep] = refs;

    // The sale search: the month in letters and the fiscal code, in file order.
    size_t found = 0;
    const double searchMs = bestMs(3, [&] {
        found = SearchRecords(path, kSaleLayout, {{sale::MeseRit, QStringLiteral("marzo")}, {sale::CodFisc, code}},
                              SaleListLine(), nullptr, LineOrder::FileOrder)
                    .size();
    });
    std::printf("(%zu sales found)\n", found);
    ratio("sale search Mese~\"marzo\" and CodFisc~code", searchMs, grep, cat, 3);

    // The profit summary: one customer over the whole year, then everyone.
    const QDate from(2024, 1, 1), to(2024, 12, 31);
    ProfitSummary one;
    const double oneMs = bestMs(3, [&] { one = SumProfits(path, {code, QString(), from, to}); });
    std::printf("(%zu sales, total %s)\n", one.lines.size(), qPrintable(ProfitTotalText(one.total)));
    ratio("profit summary of one customer's year", oneMs, grep, cat, 3);
    size_t everyone = 0;
    resetPeak();
    long before = statusKb("VmRSS:");
    std::vector<double> allRuns;
    for (int i = 0; i < 3; ++i) {
        allRuns.push_back(bestMs(1, [&] { everyone = SumProfits(path, {QString(), QString(), from, to}).lines.size(); }));
    }
    std::sort(allRuns.begin(), allRuns.end());
    const double allMs = allRuns[1];
    const double allMb = double(statusKb("VmHWM:") - before) * 1024 / 1e6;
    std::printf("(%zu sales, peak memory %.0f MB)\n", everyone, allMb);
    std::printf("profit summary of every sale of the year (median of 3): %.1f ms, %.3f ms per MB of file\n", allMs,
                allMs / fileMb);
    printAgainstCat(allMs, refs, 2);

    // The revenue chart's load.
    MonthlySums sums;
    const double chartMs = bestMs(3, [&] {
        sums = SumByMonth(path, kSaleLayout, QStringLiteral("2024"), SaleRevenue);
    });
    if (!sums.complete) return 1;
    std::printf("(March %.2f euro, %lld left out)\n", sums.totals[2], static_cast<long long>(sums.skipped));
    std::printf("revenue chart load: %.1f ms\n", chartMs);
    printAgainstCat(chartMs, refs, 1.5);

    // The yearly listing: every sale of the year, sixteen columns.
    ExportWindowConfig config;
    config.layout = &kSaleLayout;
    config.columns = SaleColumns();
    qsizetype rows = 0;
    resetPeak();
    before = statusKb("VmRSS:");
    const double listingMs = bestMs(1, [&] {
        GridRows grid(int(config.columns.size()));
        FillExportRows(config, path, YearlyHeadFilter(QString(), 0, QStringLiteral("2024")), grid, nullptr);
        rows = grid.rows();
    });
    const double gridMb = double(statusKb("VmHWM:") - before) * 1024 / 1e6;
    std::printf("(%lld rows)\n", static_cast<long long>(rows));
    std::printf("yearly listing fill: %.1f ms\n", listingMs);
    printAgainstCat(listingMs, refs, 3);
    std::printf("  peak memory of the fill: %.0f MB, file %.0f MB (limit: below the file) %s\n", gridMb, fileMb,
                verdict(gridMb < fileMb));
    return 0;
}
