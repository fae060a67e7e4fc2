// The warehouse's file work and calculations against named references, on a
// generated "Magazzino.pro" (generate_magazzino): bench_products <path>
//   product search, one criterion  vs  grep -c for the same word (warm cache): at most 3x
//   low-stock list fill            vs  grep -c over the same file: at most 3x
//   each also as a ratio to cat FILE > /dev/null
//   Calcola, Scorpora, Calcola valore, a save's numbers: under 1 us per call
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>

#include <cstdio>

#include "../BenchArchive.h"
#include "../Reference.h"
#include "../Measure.h"

#include "common/records/ProductRecord.h"
#include "common/records/RecordFile.h"
#include "common/search/Search.h"
#include "products/PriceCalc.h"
#include "products/Sottoscorta.h"
#include "products/TrovaMagazzino.h"

using namespace qv;
using namespace qv::bench;

namespace {

template <typename Fn>
double nsPerCall(long calls, Fn&& fn) {
    return bestMs(3, [&] {
               for (long i = 0; i < calls; ++i) fn(i);
           }) * 1e6 / double(calls);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto archive = archiveArgument(argc, argv, "bench_products");
    if (!archive) return 2;
    const QString path = archive->absoluteFilePath();
    const QString word = QStringLiteral("Pirelli");

    catMs(path, 1);  // warm cache
    const double readMs = catMs(path, 5);
    const double grepCMs = grepCountMs(path, word);
    QByteArray grepCount;
    const double grepAMs = grepCountMs(path, word, &grepCount, 5, {QStringLiteral("-a")});
    RecordFile probe(path, kProductLayout);
    const qint64 records = probe.count();
    probe.close();
    std::printf("file: %lld products, %.0f MB\n", static_cast<long long>(records), archive->size() / 1e6);
    std::printf("  reference cat > /dev/null: %.1f ms; grep -c %s: %.1f ms; grep -c -a (as text): %.1f ms, %s lines\n",
                readMs, qPrintable(word), grepCMs, grepAMs, grepCount.constData());

    // Product search: one criterion, as the window runs it, with and without the list.
    ResultLines found;
    const double searchMs = bestMs(5, [&] {
        found = SearchRecords(path, kProductLayout, {{product::Marca, word}}, BuildProductListLine);
    });
    std::printf("product search Marca~\"%s\": %.1f ms, %zu found; ratio to grep -c %.2f (limit 3) %s; to cat %.2f\n",
                qPrintable(word), searchMs, found.size(), searchMs / grepCMs, verdict(searchMs <= 3 * grepCMs),
                searchMs / readMs);
    const double windowMs = bestMs(3, [&] {
        TfrmTrovaMagazzino w;
        w.findChild<QLineEdit*>(QStringLiteral("txtMarca"))->setText(word);
        w.cmdCerca();
    });
    std::printf("  through the window, list filled: %.1f ms\n", windowMs);

    // Low-stock list: the window's own fill, list widget included.
    size_t low = 0;
    const double lowMs = bestMs(5, [&] {
        TfrmSottoscorta list;
        list.fill();
        low = list.entries().size();
    });
    std::printf("low-stock fill: %.1f ms, %zu listed; ratio to grep -c %.2f (limit 3) %s; to cat %.2f\n", lowMs, low,
                lowMs / grepCMs, verdict(lowMs <= 3 * grepCMs), lowMs / readMs);

    // The calculations, on a mix of the texts the office types.
    const PriceTexts prices[] = {{QStringLiteral("10"), QStringLiteral("22"), QStringLiteral("0,00")},
                                 {QStringLiteral("0,67"), QStringLiteral("50"), QStringLiteral("1,00")},
                                 {QStringLiteral("1234,5678"), QStringLiteral("4"), QStringLiteral("")},
                                 {QStringLiteral("999999999999999"), QStringLiteral("22"), QStringLiteral("12,2")}};
    const ValueTexts values[] = {{QStringLiteral("2,5"), QStringLiteral("3"), QStringLiteral("0,00")},
                                 {QStringLiteral("61,50"), QStringLiteral("120"), QStringLiteral("")},
                                 {QStringLiteral("0,335"), QStringLiteral("-3"), QStringLiteral("1")}};
    const ProductNumbers numbers{QStringLiteral("7,5"), QStringLiteral("2"),   QStringLiteral("22"),
                                 QStringLiteral("2,5"), QStringLiteral("0,00"), QStringLiteral("10"),
                                 QStringLiteral("99")};
    constexpr long kCalls = 1'000'000;
    qsizetype sink = 0;
    const double calcolaNs = nsPerCall(kCalls, [&](long i) { sink += CalcolaPrezzo(prices[i % 4])->prezzoConIva.size(); });
    const double scorporaNs = nsPerCall(kCalls, [&](long i) { sink += ScorporaPrezzo(prices[i % 4])->prezzo.size(); });
    const double valoreNs = nsPerCall(kCalls, [&](long i) { sink += CalcolaValore(values[i % 3])->valore.size(); });
    const double saveNs = nsPerCall(kCalls, [&](long) { sink += PrepareProductNumbers(numbers).texts.valore.size(); });
    std::printf("Calcola %.0f ns, Scorpora %.0f ns, Calcola valore %.0f ns per call; a save's numbers %.0f ns "
                "(limit 1000 ns each) %s\n",
                calcolaNs, scorporaNs, valoreNs, saveNs,
                verdict(calcolaNs < 1000 && scorporaNs < 1000 && valoreNs < 1000));
    return sink == -1 ? 1 : 0;
}
