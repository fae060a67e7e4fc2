#pragma once
// How far a fill running off the GUI thread has come, and the GUI's request
// to stop it. The worker reports and checks; the window reads and cancels.
// Plain atomics: no locks, no Qt objects, safe from either thread.
#include <QtGlobal>

#include <atomic>
#include <exception>

namespace qv {

// Thrown inside a worker when the window asked it to stop; the fill's runner
// catches it, so it never reaches a handler.
struct FillCancelled : std::exception {
    const char* what() const noexcept override { return "fill cancelled"; }
};

class FillProgress {
public:
    void setTotal(qint64 total) { total_.store(total, std::memory_order_relaxed); }
    void setDone(qint64 done) { done_.store(done, std::memory_order_relaxed); }
    void advance(qint64 more) { done_.fetch_add(more, std::memory_order_relaxed); }
    qint64 total() const { return total_.load(std::memory_order_relaxed); }
    qint64 done() const { return done_.load(std::memory_order_relaxed); }

    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    // Throws FillCancelled once the window asked to stop.
    void check() const {
        if (cancelled()) throw FillCancelled();
    }

    // The progress of the fill whose work runs on this thread; nullptr on any
    // other thread. Shared code deep inside a fill (the pages of a report being
    // drawn) reports and stops through it without every caller passing it on.
    static FillProgress* current() { return current_; }
    // Makes `progress` this thread's current one while it lives.
    class Current {
    public:
        explicit Current(FillProgress* progress) : previous_(current_) { current_ = progress; }
        ~Current() { current_ = previous_; }
        Current(const Current&) = delete;
        Current& operator=(const Current&) = delete;

    private:
        FillProgress* previous_;
    };

private:
    static inline thread_local FillProgress* current_ = nullptr;
    std::atomic<qint64> total_{0};
    std::atomic<qint64> done_{0};
    std::atomic<bool> cancelled_{false};
};

}  // namespace qv
