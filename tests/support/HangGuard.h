#pragma once
// A safety net for a test whose fault would be a wait that never ends while
// the events are handled (a fill waiting for a thread that never began): if
// the event loop still turns a minute later, the test fails and the test
// program ends, as nothing could unwind that wait.
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace qv::test {

class HangGuard {
public:
    explicit HangGuard(const char* what) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [what] {
            ADD_FAILURE() << "never ended: " << what;
            std::fflush(stdout);
            std::_Exit(1);
        });
        timer_.start(60000);
    }

private:
    QTimer timer_;
};

}  // namespace qv::test
