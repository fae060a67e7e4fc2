#pragma once
// The references the benchmarks measure against in the same run: reading a
// file with cat, counting lines with grep -c, writing bytes with dd, each as
// its own process.
#include <QFile>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <QStringList>

#include "Measure.h"

namespace qv::bench {

// `cat file > /dev/null`, best of runs (warm cache after the first).
inline double catMs(const QString& file, int runs = 3) {
    return bestMs(runs, [&] {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral("cat"), {file});
        p.waitForFinished(-1);
    });
}

// `grep -c [options] word file`, best of runs; `count` gets grep's answer. The
// count is read: with its output on /dev/null, grep stops at the first match
// and reads almost nothing.
inline double grepCountMs(const QString& file, const QString& word, QByteArray* count = nullptr, int runs = 5,
                          const QStringList& options = {}) {
    return bestMs(runs, [&] {
        QProcess p;
        p.start(QStringLiteral("grep"), QStringList{QStringLiteral("-c")} + options + QStringList{word, file});
        p.waitForFinished(-1);
        const QByteArray answer = p.readAllStandardOutput().trimmed();
        if (count) *count = answer;
    });
}

struct References {
    double cat;   // ms
    double grep;  // ms
};

// cat (first, warming the cache) and grep -c for word over file, printed as
// one line under the benchmark's own heading.
inline References measureReferences(const QString& file, const QString& word) {
    QByteArray count;
    const References r{catMs(file, 5), grepCountMs(file, word, &count)};
    std::printf("  reference grep -c \"%s\" (%s lines): %.1f ms; cat FILE > /dev/null: %.1f ms (grep/cat %.2f)\n",
                qPrintable(word), count.constData(), r.grep, r.cat, r.grep / r.cat);
    return r;
}

// A figure beside both references of the same run, judged against cat:
// "  0.31x grep; 1.20x cat (limit 1.5x) PASS".
inline void printAgainstCat(double ms, const References& r, double catLimit) {
    std::printf("  %.2fx grep; %.2fx cat (limit %.1fx) %s\n", ms / r.grep, ms / r.cat, catLimit,
                verdict(ms <= catLimit * r.cat));
}

// `dd if=/dev/zero of=file bs=1M count=..` writing `bytes` (rounded up to a
// megabyte) into a new file, with conv=fdatasync when sync: the whole-file
// writer syncs too.
inline double ddMs(const QString& file, qint64 bytes, bool sync, int runs = 3) {
    const qint64 mb = (bytes + (1 << 20) - 1) >> 20;
    QStringList args{QStringLiteral("if=/dev/zero"), QStringLiteral("of=") + file, QStringLiteral("bs=1M"),
                     QStringLiteral("count=%1").arg(mb), QStringLiteral("status=none")};
    if (sync) args << QStringLiteral("conv=fdatasync");
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QFile::remove(file);  // a new file each time, not timed
        best = std::min(best, bestMs(1, [&] {
            QProcess p;
            p.start(QStringLiteral("dd"), args);
            p.waitForFinished(-1);
        }));
    }
    QFile::remove(file);
    return best;
}

}  // namespace qv::bench
