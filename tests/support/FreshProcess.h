#pragma once
// Runs one test of this test program again, alone, in a new process of its
// own: nothing another test loaded, started or left is there, whatever order
// the tests run in. The test runs only there and is skipped elsewhere:
//
//     TEST(Startup, TheLoginLoadsNoPlayer) {
//         if (!InFreshProcess()) GTEST_SKIP() << "runs in a process of its own";
//         ...
//     }
//     TEST(Startup, ...) { EXPECT_EQ(RunInFreshProcess("Startup.TheLoginLoadsNoPlayer"), 0); }
namespace qv::test {

bool InFreshProcess();
// The new process's exit code (0: the test passed); -1 when it crashed or
// had not ended after a minute, a safety net against a hang.
int RunInFreshProcess(const char* test);

}  // namespace qv::test
