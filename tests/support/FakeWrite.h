#pragma once
// While alive, stands in for the positioned write of records: the write
// numbered `failAt` (from 1, counted from now) puts only `partial` of its
// bytes on the disk, as a disk that fills up does: a short write when partial
// is more than 0, followed by a write that fails with ENOSPC; a plain ENOSPC
// otherwise. Every other write is real (so is what puts the old bytes back).
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/files/DiskSync.h"

namespace qv::test {

class FakeWrite {
public:
    FakeWrite(int failAt, size_t partial = 0) : failAt_(failAt), partial_(partial) {
        setWriteToDisk([this](int fd, const char* data, size_t size, off_t offset) -> ssize_t {
            ++calls_;
            const bool full = calls_ == failAt_ || (calls_ == failAt_ + 1 && partial_ > 0);
            if (!full) return ::pwrite(fd, data, size, offset);
            if (calls_ == failAt_ && partial_ > 0) return ::pwrite(fd, data, std::min(size, partial_), offset);
            errno = ENOSPC;
            return -1;
        });
    }
    ~FakeWrite() { setWriteToDisk({}); }
    FakeWrite(const FakeWrite&) = delete;
    FakeWrite& operator=(const FakeWrite&) = delete;

private:
    int calls_ = 0;
    int failAt_;
    size_t partial_;
};

}  // namespace qv::test
