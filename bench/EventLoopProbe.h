#pragma once
// Shows whether the event loop keeps turning during a call: a timer meant to
// fire every 50 ms records the longest gap between its firings.
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace qv::bench {

class EventLoopProbe {
public:
    EventLoopProbe() {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.restart());
            ++ticks_;
        });
    }
    template <typename Fn>
    void during(Fn&& fn) {
        longest_ = 0;
        ticks_ = 0;
        since_.start();
        timer_.start();
        fn();
        longest_ = std::max(longest_, since_.elapsed());
        timer_.stop();
    }
    qint64 longestGapMs() const { return longest_; }
    int ticks() const { return ticks_; }

private:
    QTimer timer_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
    int ticks_ = 0;
};

}  // namespace qv::bench
