/*
 * Runs one test again in a child process of this same program, filtered to that test, with the
 * output channels merged. The run is stopped after a minute and reaped. Its pass is judged from
 * both the exit and the printed output. RunInFreshProcess adds the marker variable, so the guarded
 * test runs in the child and prints the child's output when it fails.
 */
#include "support/FreshProcess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

namespace qv::test {

namespace {
constexpr char kFreshProcess[] = "QV_FRESH_PROCESS";
constexpr int kSafetyNetMs = 60000;
}  // namespace

bool InFreshProcess() { return qEnvironmentVariableIsSet(kFreshProcess); }

ChildRun RunTestAlone(const QString& test, const QList<QPair<QString, QString>>& environment) {
    QProcessEnvironment childEnvironment = QProcessEnvironment::systemEnvironment();
    // A name already set in this process's environment takes the given value in the child.
    for (const auto& [name, value] : environment) childEnvironment.insert(name, value);
    QProcess child;
    child.setProcessEnvironment(childEnvironment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
    ChildRun run;
    run.ended = child.waitForFinished(kSafetyNetMs);
    if (!run.ended) {
        // Waiting again after the kill lets the remaining output be read and the process end.
        child.kill();
        child.waitForFinished(kSafetyNetMs);
    }
    run.output = child.readAll();
    // The space after the name keeps "A.B" from matching a line for "A.BC". A skipped test prints
    // no OK line, so it is not a pass.
    run.passed = run.ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                 run.output.contains("[       OK ] " + test.toUtf8() + ' ') &&
                 run.output.contains("[  PASSED  ] 1 test.");
    return run;
}

bool RunInFreshProcess(const char* test) {
    const ChildRun run = RunTestAlone(QLatin1String(test), {{QLatin1String(kFreshProcess), QStringLiteral("1")}});
    if (!run.passed) {
        std::fprintf(stderr, "%s%s", run.ended ? "" : "still running after a minute, stopped\n",
                     run.output.constData());  // what went wrong there
    }
    return run.passed;
}

}  // namespace qv::test
