// The search window while a long search runs: the wait label is painted
// before the result, the window keeps painting and answering, and the
// panels, count and focus come in the usual order once the list is ready.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <thread>

#include "common/CustomerRecord.h"
#include "common/ui/SearchWindow.h"
#include "customers/CustomerFiles.h"
#include "support/Fakes.h"
#include "support/LoopProbe.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::child;

// Records, in order, the paints of the wait label and the showing of the result panel.
class Order : public QObject {
public:
    QStringList seen;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("lblAttendere")) {
            if (seen.isEmpty() || seen.last() != QLatin1String("wait painted")) seen << QStringLiteral("wait painted");
        }
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("panContainer")) {
            seen << QStringLiteral("result shown");
        }
        return false;
    }
};

class SearchWindowTest : public test::SeamTest {
protected:
    static SearchWindowConfig slowSearch() {
        SearchWindowConfig c;
        c.caption = QStringLiteral(" Prova");
        c.fileName = QString::fromLatin1(kCustomerFileName);
        c.layout = &kCustomerLayout;
        c.criteria = {{"txtCliente", QStringLiteral("Cliente:"), customer::Cliente}};
        // A line that takes its time: 40 records make a search of about 0.8 s.
        c.buildLine = [](const RecordBuffer& r) {
            std::this_thread::sleep_for(20ms);
            return r.text(customer::Cliente);
        };
        return c;
    }
};

TEST_F(SearchWindowTest, TheWaitLabelIsPaintedFirstAndTheWindowAnswersThroughoutTheSearch) {
    QList<test::CustomerFields> customers;
    for (int i = 0; i < 40; ++i) customers.push_back({{customer::Cliente, QStringLiteral("Cliente %1").arg(39 - i)}});
    test::writeCustomers(customers);
    SearchWindow window(slowSearch());
    ASSERT_TRUE(test::showActive(window));
    Order order;
    child<QWidget>(window, "lblAttendere")->installEventFilter(&order);
    child<QWidget>(window, "panContainer")->installEventFilter(&order);

    bool progressSeen = false;
    bool repainted = false;
    test::LoopProbe probe([&](int) {
        progressSeen = progressSeen || child<QProgressBar>(window, "prgRicerca")->isVisible();
        if (child<QWidget>(window, "panContainer")->isHidden()) {
            window.repaint();  // what an expose from the window manager asks for
            repainted = true;
        }
    });
    auto* cerca = child<QPushButton>(window, "btnCerca");
    probe.during([&] {
        QTest::mousePress(cerca, Qt::LeftButton);
        QTest::mouseRelease(cerca, Qt::LeftButton);  // runs the search and returns once the list is shown
    });

    EXPECT_EQ(order.seen, (QStringList{QStringLiteral("wait painted"), QStringLiteral("result shown")}));
    EXPECT_LT(probe.longestGapMs(), 200);
    EXPECT_TRUE(progressSeen);
    EXPECT_TRUE(repainted);
    ASSERT_EQ(window.entries().size(), 40u);
    EXPECT_EQ(window.entries()[0].line, QStringLiteral("Cliente 0"));
    EXPECT_EQ(child<QLabel>(window, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 40 schede."));
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(window, "txtTrova"));
    EXPECT_FALSE(child<QProgressBar>(window, "prgRicerca")->isVisible());
}

TEST_F(SearchWindowTest, ClosingTheWindowDuringTheSearchStopsItQuietly) {
    QList<test::CustomerFields> customers;
    for (int i = 0; i < 200; ++i) customers.push_back({{customer::Cliente, QStringLiteral("Cliente %1").arg(i)}});
    test::writeCustomers(customers);
    SearchWindow window(slowSearch());
    window.show();
    QTimer::singleShot(150, &window, [&window] { window.close(); });  // the window manager's close
    QElapsedTimer t;
    t.start();
    window.cmdCerca();
    EXPECT_LT(t.elapsed(), 2000) << "stopped long before the 4 s the search would take";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(child<QWidget>(window, "panContainer")->isHidden());
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace qv
