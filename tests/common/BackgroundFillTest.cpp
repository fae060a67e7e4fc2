// Long fills off the GUI thread: the window keeps answering and shows
// progress only when a fill is slow, takes no input meanwhile, stops when
// closed, and gets the work's failure back on its own thread.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <thread>

#include "common/ArchiveError.h"
#include "common/ui/ArchiveGuard.h"
#include "common/ui/BackgroundFill.h"
#include "support/Fakes.h"
#include "support/LoopProbe.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// Work of `steps` pauses of 50 ms, reporting each and stopping when asked.
std::function<void(FillProgress&)> slowWork(int steps, int* done = nullptr) {
    return [steps, done](FillProgress& progress) {
        progress.setTotal(steps);
        for (int i = 0; i < steps; ++i) {
            progress.check();
            std::this_thread::sleep_for(50ms);
            progress.setDone(i + 1);
            if (done) *done = i + 1;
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

TEST_F(BackgroundFillTest, ASlowFillKeepsTheWindowAnsweringWithProgressAndNoInput) {
    ASSERT_TRUE(test::showActive(window));
    field->setFocus();
    bool barSeen = false;
    bool busySeen = false;
    test::LoopProbe probe([&](int tick) {
        barSeen = barSeen || bar->isVisible();
        busySeen = busySeen || window.cursor().shape() == Qt::BusyCursor;
        if (tick == 3) QTest::keyClicks(field, QStringLiteral("abc"));  // typed while it fills
    });
    FillOutcome outcome;
    probe.during([&] { outcome = fill->run(slowWork(14)); });
    EXPECT_TRUE(outcome.ok());
    EXPECT_GE(probe.ticks(), 8);
    EXPECT_LT(probe.longestGapMs(), 200) << "the event loop kept turning";
    EXPECT_TRUE(barSeen) << "progress shows after a moment";
    EXPECT_TRUE(busySeen);
    EXPECT_TRUE(field->text().isEmpty()) << "no input while filling";
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor) << "the cursor is the window's own again";
    QTest::keyClicks(field, QStringLiteral("abc"));
    EXPECT_EQ(field->text(), QStringLiteral("abc")) << "input again once done";
}

TEST_F(BackgroundFillTest, AQuickFillShowsNothingNew) {
    ASSERT_TRUE(test::showActive(window));
    bool barShown = false;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] { barShown = barShown || bar->isVisible(); });
    probe.start();
    EXPECT_TRUE(fill->run(slowWork(2)).ok());
    EXPECT_FALSE(barShown);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BackgroundFillTest, ClosingTheWindowStopsTheWork) {
    window.show();
    int done = 0;
    QTimer::singleShot(120, &window, [this] { fill->cancel(); });  // what a window's done() does
    QElapsedTimer t;
    t.start();
    const FillOutcome outcome = fill->run(slowWork(100, &done));
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.error);
    EXPECT_LT(done, 10);
    EXPECT_LT(t.elapsed(), 1000);
}

TEST_F(BackgroundFillTest, AFailureIsReportedOnTheWindowsThreadByItsOwnGuard) {
    const FillOutcome outcome = fill->run([](FillProgress&) { throw ArchiveError(QStringLiteral("read")); });
    ASSERT_TRUE(outcome.error);
    EXPECT_FALSE(guardArchive(&window, MessageKind::Plain, [&] { outcome.rethrow(); }));
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Plain, kArchiveAccessMessage}}));
    EXPECT_FALSE(guardSilently([&] { outcome.rethrow(); }));
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

}  // namespace
}  // namespace qv
