#pragma once
// Threads for the parts of a fill (reading, sorting, encoding side by side).
// A part that can get no thread runs on the caller's; every thread is joined
// before the object goes, whatever happens in between.
//
// A job may throw (a part allocates, and memory can run out): what it throws
// is kept and thrown again by join() on the joining thread, so the fill ends
// with its own failure instead of the program.
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace qv {

class HelperThreads {
public:
    HelperThreads() = default;
    HelperThreads(const HelperThreads&) = delete;
    HelperThreads& operator=(const HelperThreads&) = delete;
    HelperThreads(HelperThreads&&) = default;
    // Joins the threads this one still runs first (see join()).
    HelperThreads& operator=(HelperThreads&& other);
    // Joins; a failure nobody joined for is dropped (the caller is already
    // leaving with a failure of its own).
    ~HelperThreads() { (void)wait(); }

    // How many threads one fill may keep busy: half the cores (the machine
    // is shared with the rest of the desktop), at most four.
    static int most() { return int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u)); }

    // Runs job on a thread of its own, or here and now when none can be had.
    // What it throws is kept for join().
    void start(const std::function<void()>& job);
    // Waits for every thread started; then throws the first failure, in the
    // order the jobs were started.
    void join();

    // Runs part(0) here and part(1) .. part(count - 1) on threads of their
    // own (none for a count below 1). Returns once every part has ended;
    // then throws the first failure, in part order.
    static void runParts(int count, const std::function<void(int part)>& part);

private:
    // Joins every thread; the first failure in start order, or none.
    std::exception_ptr wait() noexcept;

    std::vector<std::thread> threads_;
    // One per job started, in order; each written only by its job, read once
    // its thread is joined. Held apart so that growing the list moves none.
    std::vector<std::unique_ptr<std::exception_ptr>> failures_;
};

}  // namespace qv
