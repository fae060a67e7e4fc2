#pragma once
// While alive, no thread can be made (common/platform/ThreadStart.h), as at the
// process limit or with memory nearly exhausted.
#include "common/platform/ThreadStart.h"

namespace qv::test {

class NoThreads {
public:
    NoThreads() { setThreadsRefused(true); }
    ~NoThreads() { setThreadsRefused(false); }
    NoThreads(const NoThreads&) = delete;
    NoThreads& operator=(const NoThreads&) = delete;
};

}  // namespace qv::test
