#pragma once
// While alive, any file grown past the limit fails to write (EFBIG), as on a
// full disk. We run as root, so permissions cannot make a write fail; the
// file-size limit can.
#include <csignal>
#include <sys/resource.h>

namespace qv::test {

class WritesFail {
public:
    explicit WritesFail(rlim_t bytes = 4) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = saved_;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~WritesFail() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    WritesFail(const WritesFail&) = delete;
    WritesFail& operator=(const WritesFail&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace qv::test
