/*
 * Runs a fill's jobs on threads made through NewThread, and catches what each job throws into that
 * job's own heap slot. wait joins every thread and picks the first failure in start order, and
 * join throws it again. runParts splits the work between the caller and the helper threads.
 */
#include "common/platform/HelperThreads.h"

#include "common/platform/ThreadStart.h"

namespace qv {

namespace {
// Runs job; what it throws, or nothing.
std::exception_ptr failureOf(const std::function<void()>& job) noexcept {
    try {
        job();
        return {};
    } catch (...) {
        return std::current_exception();
    }
}
}  // namespace

// Joins this object's threads before they are replaced, because destroying a joinable std::thread
// would end the program.
HelperThreads& HelperThreads::operator=(HelperThreads&& other) {
    join();
    threads_ = std::move(other.threads_);
    failures_ = std::move(other.failures_);
    return *this;
}

void HelperThreads::start(const std::function<void()>& job) {
    std::exception_ptr* failure = failures_.emplace_back(std::make_unique<std::exception_ptr>()).get();
    try {
        // Room first: a thread made and then dropped by a failed push_back
        // would end the program.
        threads_.reserve(threads_.size() + 1);
        // When NewThread throws, the catch runs the job here and now, and its failure goes into
        // the same slot.
        threads_.push_back(NewThread([job, failure] { *failure = failureOf(job); }));
    } catch (const std::exception&) {
        *failure = failureOf(job);
    }
}

std::exception_ptr HelperThreads::wait() noexcept {
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    std::exception_ptr first;
    for (const std::unique_ptr<std::exception_ptr>& failure : failures_) {
        if (!first && *failure) first = *failure;
    }
    failures_.clear();
    return first;
}

void HelperThreads::join() {
    if (const std::exception_ptr failure = wait()) std::rethrow_exception(failure);
}

void HelperThreads::runParts(int count, const std::function<void(int part)>& part) {
    if (count < 1) return;
    HelperThreads helpers;
    for (int i = 1; i < count; ++i) helpers.start([&part, i] { part(i); });
    // Part 0 runs on the caller's thread alongside the helpers. The helpers are joined before
    // anything is thrown again, so the `part` they reference outlives them.
    const std::exception_ptr first = failureOf([&part] { part(0); });
    const std::exception_ptr others = helpers.wait();
    if (first) std::rethrow_exception(first);
    if (others) std::rethrow_exception(others);
}

}  // namespace qv
