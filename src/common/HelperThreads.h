#pragma once
// Threads for the parts of a fill (reading, sorting, encoding side by side).
// A part that can get no thread runs on the caller's; every thread is joined
// before the object goes, whatever happens in between.
#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

namespace qv {

class HelperThreads {
public:
    HelperThreads() = default;
    HelperThreads(const HelperThreads&) = delete;
    HelperThreads& operator=(const HelperThreads&) = delete;
    HelperThreads(HelperThreads&&) = default;
    HelperThreads& operator=(HelperThreads&& other) {
        join();
        threads_ = std::move(other.threads_);
        return *this;
    }
    ~HelperThreads() { join(); }

    // How many threads one fill may keep busy: half the cores (the machine
    // is shared with the rest of the desktop), at most four.
    static int most() { return int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u)); }

    // Runs job on a thread of its own, or here and now when none can be had.
    // The job must not throw.
    void start(const std::function<void()>& job) {
        try {
            threads_.emplace_back(job);
        } catch (const std::exception&) {
            job();
        }
    }
    void join() {
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }

private:
    std::vector<std::thread> threads_;
};

}  // namespace qv
