#include "common/platform/ThreadStart.h"

#include <QThread>

#include <atomic>

namespace qv {

namespace {
std::atomic<bool> refused{false};
}  // namespace

bool StartThread(QThread& thread) {
    if (refused) return false;
    thread.start();
    // A thread that could not start is neither running nor finished. Asked in
    // this order, as a running thread turns finished: one that has already
    // ended is not taken for one that never began.
    return thread.isRunning() || thread.isFinished();
}

std::thread NewThread(std::function<void()> job) {
    if (refused) throw NoThreadError();
    return std::thread(std::move(job));
}

std::system_error NoThreadError() {
    return std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "no thread");
}

void setThreadsRefused(bool r) { refused = r; }

}  // namespace qv
