// A list print held while its pages are drawn: what closing the window or
// quitting the program meanwhile leaves behind.
#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <semaphore>

#include "common/records/CustomerRecord.h"
#include "common/search/ResultLines.h"
#include "common/ui/lists/ResultPanel.h"
#include "common/ui/window/Application.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/Records.h"
#include "support/ResultList.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class HeldPrintTest : public test::SeamTest {
protected:
    HeldPrintTest() {
        using namespace customer;
        config.fileName = QString::fromLatin1(kCustomerFileName);
        config.layout = &kCustomerLayout;
        config.buildLine = LineBuilder([](const RecordBuffer& r) { return r.text(Cliente); });
        config.handBack = [this](const RecordBuffer&, qint64 number) { handedBack = number; };
        config.printTitle = QStringLiteral("Riepilogo clienti");
        test::writeRecords<customer::Field>(config.fileName, kCustomerLayout,
                                            {{{Cliente, QStringLiteral("Bianchi Anna")}},
                                             {{Cliente, QStringLiteral("Rossi Mario")}}});
    }
    static ResultLines listed() {
        ResultLinesBuilder builder;
        builder.add(QStringLiteral("Bianchi Anna"), 1);
        builder.add(QStringLiteral("Rossi Mario"), 2);
        return std::move(builder).asAdded();
    }

    ResultPanelConfig config;
    test::FakePrinting printing;
    std::optional<qint64> handedBack;
};

// A window closed while its list was printed lets the list go once the print
// has ended; the list shown next is kept by every later print and reload.
TEST_F(HeldPrintTest, AListShownAfterACloseDuringAPrintStaysThroughLaterPrintsAndReloads) {
    QWidget window;
    auto* panel = new ResultPanel(config, &window);
    panel->setEntries(listed());
    std::binary_semaphore drawing{0};
    // Released by the close; a long guard turns a blocked event loop into a
    // failure instead of a hang.
    printing.onDraw = [&] {
        if (!drawing.try_acquire_for(60s)) ADD_FAILURE() << "the close never came while the worker drew";
    };
    // The close comes while the worker draws (the first event its fill handles).
    QTimer::singleShot(0, panel, [&] {
        panel->clear();
        drawing.release();
    });
    panel->print();
    EXPECT_TRUE(panel->entries().empty()) << "the closed window's list goes when the print ends";

    printing.onDraw = {};
    panel->setEntries(listed());
    panel->print();
    EXPECT_EQ(printing.jobs.size(), 2u);
    EXPECT_EQ(panel->entries().size(), 2u) << "a print after the close emptied the list";
    test::selectLine(window, 1);
    panel->reloadChosen();
    EXPECT_EQ(handedBack, 2);
    EXPECT_EQ(panel->entries().size(), 2u) << "a reload after the close emptied the list";
}

// Quitting the program (the main menu's Esci) while pages are drawn for a
// printer, which finishes its job whole: the windows go at once and the
// events go on being handled while the job ends out of sight.
TEST_F(HeldPrintTest, QuittingWhileAJobIsDrawnHidesTheWindowsAndKeepsHandlingEvents) {
    QWidget window;
    auto* root = new QVBoxLayout(&window);
    auto* panel = new ResultPanel(config, &window);
    root->addWidget(panel);
    panel->setEntries(listed());
    window.show();

    std::binary_semaphore drawing{0};
    std::atomic<bool> released = false;
    // A printer job does not stop when asked. Released by the test, or at
    // worst after a long guard so that a blocked quit fails instead of hanging.
    printing.onDraw = [&] {
        if (!drawing.try_acquire_for(30s)) released = true;
    };
    bool turnedWhileHeld = false;
    bool hiddenWhileHeld = false;
    setTermination(nullptr);  // the real one: the program's event loop ends
    QTimer::singleShot(0, panel, [&] {
        // Inside the print's fill: the person quits.
        QTimer::singleShot(0, [&] {
            terminateApplication();
            QTimer::singleShot(0, [&] {
                turnedWhileHeld = !released;
                hiddenWhileHeld = !window.isVisible();
                released = true;
                drawing.release();
            });
        });
        panel->print();
    });
    // A quit that never ends the loop fails instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(120s);
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the quit never ended the event loop";
    EXPECT_TRUE(turnedWhileHeld) << "the quit waited for the job without handling events";
    EXPECT_TRUE(hiddenWhileHeld);
    EXPECT_TRUE(released);
}

}  // namespace
}  // namespace qv
