#pragma once
// Bench-only: prints the milliseconds from the moment the script started the
// process (QV_BENCH_T0, nanoseconds since the epoch) to the first window
// having handled its first exposure, its paint included, then ends the
// program.
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <chrono>
#include <cstdio>

class ExposeProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || done_) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed()) return false;
        done_ = true;
        // The window paints while it handles the exposure: the user sees it
        // once that is over.
        watched->event(event);
        const qint64 t0 = qgetenv("QV_BENCH_T0").toLongLong();
        // Nanoseconds: whole milliseconds are too coarse for a figure of 15 ms.
        const qint64 now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        std::printf("%.3f\n", t0 ? (now - t0) / 1e6 : -1.0);
        std::fflush(stdout);
        QCoreApplication::exit(0);
        return true;
    }

private:
    bool done_ = false;
};
