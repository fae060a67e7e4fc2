#pragma once
// While alive, stands in for the disk sync: records the target of every sync
// and runs `onSync` at that moment (for the test to note what was already
// shown or renamed); a target in `refuse` fails with EIO, as a disk that
// refuses the sync.
#include <cerrno>
#include <functional>
#include <set>
#include <vector>

#include "common/files/DiskSync.h"

namespace qv::test {

class FakeSync {
public:
    FakeSync() {
        setSyncToDisk([this](int, SyncTarget target) {
            calls.push_back(target);
            if (onSync) onSync(target);
            if (refuse.count(target) == 0) return true;
            errno = EIO;
            return false;
        });
    }
    ~FakeSync() { setSyncToDisk({}); }
    FakeSync(const FakeSync&) = delete;
    FakeSync& operator=(const FakeSync&) = delete;

    std::vector<SyncTarget> calls;
    std::set<SyncTarget> refuse;
    std::function<void(SyncTarget)> onSync;
};

}  // namespace qv::test
