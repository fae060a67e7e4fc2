#pragma once
// Runs one test of this test program again, alone, in a new process of its
// own: nothing another test loaded, started or left is there, whatever order
// the tests run in. The test runs only there and is skipped elsewhere:
//
//     TEST(Startup, TheLoginLoadsNoPlayerAlone) {
//         if (!InFreshProcess()) GTEST_SKIP() << "runs in a process of its own";
//         ...
//     }
//     TEST(Startup, TheLoginLoadsNoPlayer) { EXPECT_TRUE(RunInFreshProcess("Startup.TheLoginLoadsNoPlayerAlone")); }
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace qv::test {

bool InFreshProcess();

// How a test run alone in a child process went.
struct ChildRun {
    bool ended = false;  // false: still running after a minute (a safety net against a hang), stopped
    bool passed = false;  // it ended normally, ran that one test, and the test passed
    QByteArray output;
};

// Runs `test` ("Suite.Name") alone in a new process of this test program,
// with `environment` added to this one's. A filter that names no test runs
// none and exits 0, and a skipped test passes nothing: neither is a pass.
ChildRun RunTestAlone(const QString& test, const QList<QPair<QString, QString>>& environment);

// RunTestAlone with the mark InFreshProcess() reads; true when the test ran
// there and passed. Otherwise the child's output is printed.
bool RunInFreshProcess(const char* test);

}  // namespace qv::test
