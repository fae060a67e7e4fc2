#pragma once
// What a command-line tool prints (pdftotext, pdfinfo), for a test to read
// back what the program wrote; empty when it does not finish in 30 seconds.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace qv::test {

inline QString RunTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace qv::test
