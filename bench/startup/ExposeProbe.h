#pragma once
// Bench-only: prints the milliseconds from the moment the script started the
// process (QV_BENCH_T0, nanoseconds since the epoch) to the first window
// being exposed, then ends the program.
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QWindow>
#include <cstdio>

class ExposeProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !done_) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                done_ = true;
                const qint64 t0 = qgetenv("QV_BENCH_T0").toLongLong();
                const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000000LL;
                std::printf("%.3f\n", t0 ? (now - t0) / 1e6 : -1.0);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
        }
        return false;
    }

private:
    bool done_ = false;
};
