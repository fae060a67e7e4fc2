// The revenue chart's load over a generated yearly sales file, against
// reading the same file with cat (warm cache): bench_charts <folder> [records]
//   SumByMonth over N records  vs  cat FILE > /dev/null: at most 3x
//   peak memory of the load    vs  16 MB (the file is streamed, never held)
#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstdlib>

#include "../Measure.h"

#include "common/MonthlyTotals.h"
#include "common/Numbers.h"
#include "common/RecordFile.h"
#include "common/SaleRecord.h"

using namespace qv;
using namespace qv::bench;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_charts <work folder> [records]\n");
        return 2;
    }
    const long count = argc > 2 ? std::atol(argv[2]) : 1000000;
    const QString path = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/2024.ven");
    if (QFile(path).size() != qint64(count) * kSaleLayout.size()) {
        QFile::remove(path);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)) return 1;
        RecordBuffer r(kSaleLayout);
        for (long i = 0; i < count; ++i) {
            const int month = int(i % 12) + 1;
            r.setText(sale::DataRit, QStringLiteral("%1/%2/%3").arg(int(i % 28) + 1, 2, 10, QLatin1Char('0'))
                                         .arg(month, 2, 10, QLatin1Char('0')).arg(i % 10 == 0 ? 2023 : 2024));
            r.setText(sale::Importo, QStringLiteral("%1,%2").arg(i % 500).arg(i % 100, 2, 10, QLatin1Char('0')));
            r.setText(sale::Cliente, QStringLiteral("Cliente %1").arg(i));
            if (out.write(r.bytes()) != r.size()) return 1;
        }
    }
    const RecordAmount amount = [](const RecordBuffer& rec) { return ParseNumber(rec.text(sale::Importo)); };
    MonthlySums totals;
    const auto load = [&] { totals = SumByMonth(path, kSaleLayout, QStringLiteral("2024"), amount); };

    resetPeak();
    const long before = statusKb("VmRSS:");
    load();
    const long peak = statusKb("VmHWM:") - before;
    if (!totals.complete) return 1;

    const double loadMs = bestMs(3, load);
    const double catMs = bestMs(3, [&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("cat"), {path});
        p.waitForFinished(-1);
    });
    std::printf("SumByMonth over %ld sales (%.0f MB): %.1f ms; January %.2f\n", count,
                double(count) * kSaleLayout.size() / 1e6, loadMs, totals.totals[0]);
    std::printf("  reference cat > /dev/null: %.1f ms; ratio %.2f (limit 3) %s\n", catMs, loadMs / catMs,
                verdict(loadMs <= 3 * catMs));
    std::printf("  peak memory of the load: %ld kB (limit 16 MB) %s\n", peak, verdict(peak <= 16 * 1024));
    return 0;
}
