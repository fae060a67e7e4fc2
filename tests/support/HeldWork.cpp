#include "support/HeldWork.h"

#include <QMetaObject>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>

#include "common/ui/window/BackgroundFill.h"

namespace qv::test {

namespace {
// Only for a window whose event loop does not turn: the test then fails
// rather than hangs. No busy machine takes this long to deliver one event.
constexpr std::chrono::minutes kSafetyNet{1};
}  // namespace

HeldWork::HeldWork(std::function<void()> look) : look_(std::move(look)) {}

HeldWork::~HeldWork() { setFillWorkerHook({}); }

void HeldWork::here() {
    if (QThread::currentThread() == context_.thread()) {
        ADD_FAILURE() << "the work runs on the GUI thread";
        return;
    }
    std::unique_lock lock(mutex_);
    const int ticket = ++asked_;
    QMetaObject::invokeMethod(
        &context_,
        [this] {
            look_();
            const std::lock_guard done(mutex_);
            ++looks_;
            lookDone_.notify_all();
        },
        Qt::QueuedConnection);
    lookDone_.wait_for(lock, kSafetyNet, [&] { return looks_ >= ticket; });
}

void HeldWork::atEachFillStart(std::function<bool()> when) {
    setFillWorkerHook([this, when = std::move(when)] {
        if (!when || when()) here();
    });
}

}  // namespace qv::test
