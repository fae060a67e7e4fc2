// The revenue chart's load over a generated yearly sales file, against
// reading the same file with cat (warm cache): bench_charts <folder> [records]
//   SumByMonth over N records  vs  cat FILE > /dev/null: at most 3x
//   peak memory of the load    vs  32 MB (the file is streamed, never held: a
//                                  block of 1 MB per reading thread, and the
//                                  amounts of the year, 8 bytes each)
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

#include "../Measure.h"
#include "../Reference.h"
#include "../YearlyRecords.h"

#include "common/records/RecordFile.h"
#include "common/records/SaleRecord.h"
#include "common/search/MonthlyTotals.h"
#include "common/text/Numbers.h"
#include "sales/StatsEntrate.h"

using namespace qv;
using namespace qv::bench;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The chart reads the head's date and the amount: the rest stays empty.
    const auto year = benchYear(argc, argv, "bench_charts <work folder> [records]", QStringLiteral("2024.ven"),
                                kSaleLayout, [](const QString& path, long count) {
                                    return GenerateYear(path, kSaleLayout, count, [](RecordBuffer& r, long i) {
                                        r.setText(sale::Importo, QStringLiteral("%1,%2").arg(i % 500).arg(
                                                                     i % 100, 2, 10, QLatin1Char('0')));
                                        r.setText(sale::Cliente, QStringLiteral("Cliente %1").arg(i));
                                    });
                                });
    if (!year) return 2;
    const long count = year->count;
    const QString path = year->path;
    MonthlySums totals;
    const auto load = [&] { totals = SumByMonth(path, kSaleLayout, QStringLiteral("2024"), SaleRevenue); };

    resetPeak();
    const long before = statusKb("VmRSS:");
    load();
    const long peak = statusKb("VmHWM:") - before;
    if (!totals.complete) return 1;

    const double loadMs = bestMs(3, load);
    const double readMs = catMs(path);
    std::printf("SumByMonth over %ld sales (%.0f MB): %.1f ms; January %.2f\n", count,
                double(count) * kSaleLayout.size() / 1e6, loadMs, totals.totals[0]);
    std::printf("  reference cat > /dev/null: %.1f ms; ratio %.2f (limit 3) %s\n", readMs, loadMs / readMs,
                verdict(loadMs <= 3 * readMs));
    std::printf("  peak memory of the load: %ld kB (limit 32 MB) %s\n", peak, verdict(peak <= 32 * 1024));
    return 0;
}
