// Long fills off the GUI thread: the window keeps answering and shows
// progress only when a fill is slow, takes no input meanwhile, stops when
// closed, gets the work's failure back on its own thread, and fails at once
// when no thread can be had.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "common/records/ArchiveError.h"
#include "common/ui/window/Application.h"
#include "common/ui/window/ArchiveGuard.h"
#include "common/ui/window/BackgroundFill.h"
#include "support/Fakes.h"
#include "support/HangGuard.h"
#include "support/HeldWork.h"
#include "support/NoThreads.h"
#include "support/Widgets.h"

namespace qv {
namespace {

// Long enough for anything that must happen while the work is held.
constexpr int kSafetyNetMs = 60000;

// Work of `steps` steps, reporting each and stopping when asked; held after
// the step `holdAfter` (0: never) until the test has looked at the window.
std::function<void(FillProgress&)> steppedWork(int steps, test::HeldWork* held = nullptr, int holdAfter = 0,
                                               int* done = nullptr) {
    return [=](FillProgress& progress) {
        progress.setTotal(steps);
        for (int i = 0; i < steps; ++i) {
            progress.check();
            progress.setDone(i + 1);
            if (done) *done = i + 1;
            if (held && i + 1 == holdAfter) held->here();
        }
    };
}

class BackgroundFillTest : public test::SeamTest {
protected:
    BackgroundFillTest() {
        auto* layout = new QVBoxLayout(&window);
        field = new QLineEdit(&window);
        bar = new QProgressBar(&window);
        layout->addWidget(field);
        layout->addWidget(bar);
        fill = new BackgroundFill(&window, bar);
    }
    QDialog window;
    QLineEdit* field = nullptr;
    QProgressBar* bar = nullptr;
    BackgroundFill* fill = nullptr;
};

// While the work is held, the window answers: its timers run (the busy
// cursor and the progress come after a moment), and typing is refused.
TEST_F(BackgroundFillTest, ASlowFillKeepsTheWindowAnsweringWithProgressAndNoInput) {
    ASSERT_TRUE(test::showActive(window));
    field->setFocus();
    test::HeldWork held([&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, kSafetyNetMs)) << "progress shows after a moment";
        EXPECT_EQ(window.cursor().shape(), Qt::BusyCursor);
        EXPECT_EQ(bar->value(), 500) << "half the work done";
        QTest::keyClicks(field, QStringLiteral("abc"));  // typed while it fills
    });
    const FillOutcome outcome = fill->run(steppedWork(14, &held, 7));
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(held.looks(), 1) << "the event loop turned while the work was held";
    EXPECT_TRUE(field->text().isEmpty()) << "no input while filling";
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor) << "the cursor is the window's own again";
    QTest::keyClicks(field, QStringLiteral("abc"));
    EXPECT_EQ(field->text(), QStringLiteral("abc")) << "input again once done";
}

// A fill that ends before the moment has passed shows nothing: the moment's
// timer still waits while the work runs, and is stopped when it ends.
TEST_F(BackgroundFillTest, AQuickFillShowsNothingNew) {
    ASSERT_TRUE(test::showActive(window));
    QTimer* moment = nullptr;
    for (QTimer* timer : fill->findChildren<QTimer*>()) {
        if (timer->isSingleShot() && timer->interval() == BackgroundFill::kQuietMs) moment = timer;
    }
    ASSERT_NE(moment, nullptr);
    bool seenWaiting = false;
    test::HeldWork held([&] {
        if (!moment->isActive()) return;  // a machine so slow that the moment passed: nothing to see
        seenWaiting = true;
        EXPECT_FALSE(bar->isVisible());
        EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    });
    EXPECT_TRUE(fill->run(steppedWork(2, &held, 1)).ok());
    EXPECT_EQ(held.looks(), 1);
    EXPECT_FALSE(moment->isActive()) << "nothing shows once the fill has ended";
    QCoreApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    if (!seenWaiting) GTEST_SKIP() << "the moment passed before the window could be looked at";
}

// Closing the window (what its done() does) stops the work at its next step.
TEST_F(BackgroundFillTest, ClosingTheWindowStopsTheWork) {
    window.show();
    int done = 0;
    test::HeldWork held([this] { fill->cancel(); });
    const FillOutcome outcome = fill->run(steppedWork(100, &held, 3, &done));
    EXPECT_EQ(held.looks(), 1);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(done, 3);
}

TEST_F(BackgroundFillTest, AFailureIsReportedOnTheWindowsThreadByItsOwnGuard) {
    const FillOutcome outcome = fill->run([](FillProgress&) { throw ArchiveError(QStringLiteral("read")); });
    ASSERT_TRUE(outcome.error);
    EXPECT_FALSE(guardArchive(&window, MessageKind::Plain, [&] { outcome.rethrow(); }));
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Plain, kArchiveAccessMessage}}));
    EXPECT_FALSE(guardSilently([&] { outcome.rethrow(); }));
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// With no thread to be had (the process limit, memory nearly exhausted) a
// fill fails at once, its work not begun, and a quit that follows ends the
// program: nothing waits for a worker that never began.
TEST_F(BackgroundFillTest, AFillThatCanGetNoThreadFailsAtOnceAndTheProgramStillQuits) {
    window.show();
    test::HangGuard guard("a fill with no thread, then a quit");
    setTermination(nullptr);  // the real one: the program's event loop ends
    bool begun = false;
    FillOutcome outcome;
    QTimer::singleShot(0, &window, [&] {
        QTimer::singleShot(0, [] { terminateApplication(); });  // the person quits meanwhile
        const test::NoThreads none;
        outcome = fill->run([&](FillProgress&) { begun = true; });
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(begun);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_TRUE(outcome.error) << "a failure, for the window to report as its own";
    EXPECT_FALSE(fill->running());
    EXPECT_TRUE(fill->run(steppedWork(2)).ok()) << "with threads again, the next fill runs";
}

}  // namespace
}  // namespace qv
