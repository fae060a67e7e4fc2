#pragma once
// Runs work in child processes at once, as several workstations on one
// program folder: each child runs work(child number) and exits with 0 when
// it returned true and threw nothing. True when every child did.
//
//   EXPECT_TRUE(test::RunInProcesses(2, [](int) { ...; return true; }));
#include <functional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace qv::test {

inline bool RunInProcesses(int count, const std::function<bool(int child)>& work) {
    std::vector<pid_t> children;
    bool started = true;
    for (int c = 0; c < count; ++c) {
        const pid_t pid = ::fork();
        if (pid < 0) {
            started = false;
            break;
        }
        if (pid == 0) {
            int rc = 1;
            try {
                rc = work(c) ? 0 : 1;
            } catch (...) {
                rc = 2;
            }
            ::_exit(rc);  // no destructors or test teardown of the parent's objects
        }
        children.push_back(pid);
    }
    bool ok = started;
    for (pid_t child : children) {
        int status = 0;
        ok = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    return ok;
}

}  // namespace qv::test
