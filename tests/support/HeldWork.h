#pragma once
// Shows, without the clock, that a window keeps answering while its work runs
// off the GUI thread: the work is held on its worker, a look at the window is
// queued to the GUI thread, and the work goes on only once the look has run.
// A look runs only if the window's event loop turns while the work waits;
// a look that never comes fails the test (looks() stays short) after a
// safety net of a minute instead of hanging it, and work found on the GUI
// thread fails it at once.
//
//     test::HeldWork held([&] { ...look at the window, close it... });
//     held.atEachFillStart();      // or held.here() inside the work itself
//     window.cmdCerca();           // returns once the work has ended
//     EXPECT_EQ(held.looks(), 1);
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace qv::test {

class HeldWork {
public:
    explicit HeldWork(std::function<void()> look);
    ~HeldWork();
    HeldWork(const HeldWork&) = delete;
    HeldWork& operator=(const HeldWork&) = delete;

    // On a worker: queues the look and waits until it has run.
    void here();
    // Holds every fill's work at its start (BackgroundFill), while `when`
    // (asked on the worker) says so; none: every fill.
    void atEachFillStart(std::function<bool()> when = {});
    // How many looks ran while a work was held.
    int looks() const { return looks_; }

private:
    std::function<void()> look_;
    QObject context_;  // a look still queued when the test ends is dropped with it
    std::mutex mutex_;
    std::condition_variable lookDone_;
    int asked_ = 0;
    std::atomic<int> looks_ = 0;
};

}  // namespace qv::test
