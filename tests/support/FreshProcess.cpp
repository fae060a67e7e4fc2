#include "support/FreshProcess.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

namespace qv::test {

namespace {
constexpr char kFreshProcess[] = "QV_FRESH_PROCESS";
}  // namespace

bool InFreshProcess() { return qEnvironmentVariableIsSet(kFreshProcess); }

int RunInFreshProcess(const char* test) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kFreshProcess), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QLatin1String(test)});
    const bool ended = child.waitForFinished(60000);
    if (!ended) child.kill();
    const bool passed = ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (!passed) std::fprintf(stderr, "%s", child.readAll().constData());  // what went wrong there
    if (!ended || child.exitStatus() != QProcess::NormalExit) return -1;
    return child.exitCode();
}

}  // namespace qv::test
