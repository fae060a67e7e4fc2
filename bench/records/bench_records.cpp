// Record layer and customer search against named references, on a generated
// "Clienti.pro" (generate_clienti): bench_records <path to Clienti.pro>
//   search, two criteria            vs  grep -c for the same word over the same file (warm cache): at most 3x
//   search window, two criteria     vs  cat FILE > /dev/null (warm): at most 1.5x
//   search window, every record     vs  cat FILE > /dev/null (warm): at most 3x
//   the window while it searches    vs  a 50 ms timer: no gap over 200 ms
//   find-next over every line       vs  50 ms per click (first, next, round the end, no hit)
//   Last and Next steps             vs  1 ms each (and a bare open + pread + close)
//   search peak memory              vs  64 MB beyond the result list
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

#include "../BenchArchive.h"
#include "../EventLoopProbe.h"
#include "../Measure.h"
#include "../Reference.h"

#include "common/records/CustomerRecord.h"
#include "common/records/RecordFile.h"
#include "common/search/Search.h"
#include "customers/TrovaClienti.h"

using namespace qv;
using namespace qv::bench;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto archive = archiveArgument(argc, argv, "bench_records");
    if (!archive) return 2;
    const QFileInfo& info = *archive;
    const QString path = info.absoluteFilePath();
    const QString word = QStringLiteral("rossi");
    const std::vector<SearchCriterion> criteria = {{customer::Cliente, word},
                                                   {customer::ComuneRes, QStringLiteral("milano")}};
    ResultLines found;
    const auto search = [&] {
        found = SearchRecords(path, kCustomerLayout, criteria, BuildCustomerListLine);
    };

    // Peak memory of one search beyond what the result list holds, measured
    // first, before other runs leave freed memory in the process.
    resetPeak();
    const long before = statusKb("VmRSS:");
    search();
    const long peak = statusKb("VmHWM:");
    const auto listBytes = static_cast<double>(found.memoryBytes());
    const double beyondMb = ((peak - before) * 1024.0 - listBytes) / (1 << 20);
    std::printf("search peak memory: %.1f MB beyond the result list (%.1f MB) %s (limit 64 MB)\n", beyondMb,
                listBytes / (1 << 20), verdict(beyondMb < 64));

    // Warm cache: one pass of each before timing.
    search();
    QByteArray grepCount;
    RecordFile probe(path, kCustomerLayout);
    const qint64 records = probe.count();
    probe.close();
    std::printf("file: %lld records, %.0f MB\n", static_cast<long long>(records), info.size() / 1e6);

    const double grepMs = grepCountMs(path, word, &grepCount);
    const double grepIMs = grepCountMs(path, word, nullptr, 5, {QStringLiteral("-i")});
    const double searchMs = bestMs(5, search);
    std::printf("search Cliente~\"%s\" and ComuneRes~\"milano\": %.1f ms, %zu found\n", qPrintable(word), searchMs,
                found.size());
    std::printf("  reference grep -c %s (%s lines): %.1f ms; grep -c -i: %.1f ms\n", qPrintable(word),
                grepCount.constData(), grepMs, grepIMs);
    std::printf("  ratio %.2f (limit 3) %s\n", searchMs / grepMs, verdict(searchMs <= 3 * grepMs));

    // Through the window, list shown, against reading the file.
    const double readMs = catMs(path);
    std::printf("  reference cat FILE > /dev/null: %.1f ms\n", readMs);
    // From the click on Cerca until the list is painted; the window is made beforehand.
    const auto windowSearch = [](const std::function<void(TfrmTrovaClienti&)>& fillIn) {
        double best = 1e300;
        for (int run = 0; run < 3; ++run) {
            TfrmTrovaClienti w;
            fillIn(w);
            w.show();
            QApplication::processEvents();
            QElapsedTimer t;
            t.start();
            w.cmdCerca();
            QApplication::processEvents();
            best = std::min(best, t.nsecsElapsed() / 1e6);
        }
        return best;
    };
    const double windowMs = windowSearch([&](TfrmTrovaClienti& w) {
        w.findChild<QLineEdit*>(QStringLiteral("txtCliente"))->setText(word);
        w.findChild<QLineEdit*>(QStringLiteral("txtComuneRes"))->setText(QStringLiteral("milano"));
    });
    std::printf("window search, two criteria, list shown: %.1f ms, %.2fx the read (limit 1.5x) %s\n", windowMs,
                windowMs / readMs, verdict(windowMs <= 1.5 * readMs));
    const double allMs = windowSearch([](TfrmTrovaClienti&) {});
    std::printf("window search, no criterion (%lld lines), list shown: %.1f ms, %.2fx the read (limit 3x) %s\n",
                static_cast<long long>(records), allMs, allMs / readMs, verdict(allMs <= 3 * readMs));

    // The window while it lists every record: shown, clicked, timed by a 50 ms timer.
    {
        TfrmTrovaClienti w;
        w.show();
        QApplication::processEvents();
        EventLoopProbe probe;
        probe.during([&] { w.findChild<QPushButton*>(QStringLiteral("btnCerca"))->click(); });
        std::printf("event loop during the search: %d timer ticks, longest gap %lld ms (limit 200 ms) %s\n",
                    probe.ticks(), static_cast<long long>(probe.longestGapMs()), verdict(probe.longestGapMs() <= 200));

        // Find-next over every line: a key on about one line in 240, whose
        // hits lie together halfway down the sorted list, clicked 20 times
        // from the top (the first click goes farthest, the next ones to the
        // next line), then from the last row round to the top; then a key on
        // no line (a whole turn), clicked first and again. The worst of them
        // is judged.
        const ResultLines& lines = w.entries();
        const auto click = [&lines](int selected, const QString& key, QString& lastKey, int& hit) {
            QElapsedTimer t;
            t.start();
            hit = lines.findNext(selected, key, lastKey);
            return t.nsecsElapsed() / 1e6;
        };
        const QString key = QStringLiteral("giordano giulia");
        QString lastKey;
        int selected = 0, hit = -1, hits = 0, firstRow = -1;
        double firstClick = 0, nextClicks = 0;
        for (int i = 0; i < 20; ++i) {
            const double ms = click(selected, key, lastKey, hit);
            if (i == 0) {
                firstClick = ms;
                firstRow = hit;
            } else {
                nextClicks = std::max(nextClicks, ms);
            }
            if (hit >= 0) {
                selected = hit;
                ++hits;
            }
        }
        const double roundClick = click(int(lines.size()) - 1, key, lastKey, hit);
        const bool roundOk = hit == firstRow;
        const double missFirst = click(selected, QStringLiteral("nessuno zz"), lastKey, hit);
        const double missAgain = click(selected, QStringLiteral("nessuno zz"), lastKey, hit);
        const double worst = std::max({firstClick, nextClicks, roundClick, missFirst, missAgain});
        std::printf("find-next over %zu lines: worst click %.2f ms (%d hits), no hit (a whole turn) %.2f ms "
                    "(limit 50 ms) %s\n",
                    lines.size(), worst, hits, std::max(missFirst, missAgain), verdict(worst < 50 && roundOk));
        std::printf("  first click %.2f ms (to row %d), the next 19 at most %.2f ms, from the last row round to the "
                    "top %.2f ms%s; no hit: first click %.2f ms, again %.2f ms\n",
                    firstClick, firstRow, nextClicks, roundClick, roundOk ? "" : " (WRONG ROW)", missFirst, missAgain);
    }

    // Last and Next as the card does them: open, count, read, load every field, close.
    const auto load = [](const RecordBuffer& r) {
        qsizetype n = 0;
        for (int f = 0; f < customer::FieldCount; ++f) n += r.text(f).size();
        n += r.flag(customer::Ricontatta);
        return n;
    };
    constexpr int kSteps = 2000;
    qsizetype sink = 0;
    // Mean and worst time of kSteps card steps reading the record that `target`
    // picks from the step number and the record count.
    const auto cardSteps = [&](const std::function<qint64(int, qint64)>& target) {
        double worst = 0;
        const double mean = bestMs(1, [&] {
                                for (int i = 0; i < kSteps; ++i) {
                                    QElapsedTimer t;
                                    t.start();
                                    RecordFile file = RecordFile::OpenOrCreate(info.fileName(), kCustomerLayout);
                                    RecordBuffer r(kCustomerLayout);
                                    file.read(target(i, file.count()), r);
                                    sink += load(r);
                                    file.close();
                                    worst = std::max(worst, t.nsecsElapsed() / 1e6);
                                }
                            }) / kSteps;
        return std::pair{mean, worst};
    };
    const auto [lastMs, worstLast] = cardSteps([](int, qint64 count) { return count - 1; });
    const auto [nextMs, worstNext] = cardSteps([](int i, qint64 count) { return (i + 1) % count; });
    const QByteArray native = path.toLocal8Bit();
    const double rawMs = bestMs(1, [&] {
                             char buf[3372];
                             for (int i = 0; i < kSteps; ++i) {
                                 const int fd = ::open(native.constData(), O_RDWR);
                                 sink += ::pread(fd, buf, sizeof buf, static_cast<off_t>(i) * 3372);
                                 ::close(fd);
                             }
                         }) / kSteps;
    std::printf("Last: %.3f ms per step (worst %.3f) %s; Next: %.3f ms per step (worst %.3f) %s (limit 1 ms)\n",
                lastMs, worstLast, verdict(worstLast < 1), nextMs, worstNext, verdict(worstNext < 1));
    std::printf("  reference open + pread + close of one record: %.3f ms\n", rawMs);
    return sink == -1 ? 1 : 0;
}
