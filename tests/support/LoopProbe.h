#pragma once
// Shows the event loop turning while a call runs: a timer meant to fire every
// 50 ms records the longest gap between its firings and, at each one, lets
// the test look at the window.
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace qv::test {

class LoopProbe {
public:
    explicit LoopProbe(std::function<void(int tick)> look = {}) : look_(std::move(look)) {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.restart());
            ++ticks_;
            if (look_) look_(ticks_);
        });
    }
    template <typename Fn>
    void during(Fn&& fn) {
        since_.start();
        timer_.start();
        fn();
        timer_.stop();
        longest_ = std::max(longest_, since_.elapsed());
    }
    qint64 longestGapMs() const { return longest_; }
    int ticks() const { return ticks_; }

private:
    std::function<void(int)> look_;
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
    int ticks_ = 0;
};

}  // namespace qv::test
