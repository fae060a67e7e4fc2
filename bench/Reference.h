#pragma once
// The references the benchmarks measure against in the same run: reading a
// file with cat, writing bytes with dd, each as its own process.
#include <QFile>
#include <QProcess>
#include <QString>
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

// `dd if=/dev/zero of=file bs=1M count=..` writing `bytes` (rounded up to a
// megabyte), with conv=fdatasync when sync: the whole-file writer syncs too.
inline double ddMs(const QString& file, qint64 bytes, bool sync, int runs = 3) {
    const qint64 mb = (bytes + (1 << 20) - 1) >> 20;
    QStringList args{QStringLiteral("if=/dev/zero"), QStringLiteral("of=") + file, QStringLiteral("bs=1M"),
                     QStringLiteral("count=%1").arg(mb), QStringLiteral("status=none")};
    if (sync) args << QStringLiteral("conv=fdatasync");
    const double ms = bestMs(runs, [&] {
        QProcess p;
        p.start(QStringLiteral("dd"), args);
        p.waitForFinished(-1);
    });
    QFile::remove(file);
    return ms;
}

}  // namespace qv::bench
