// The search window while a long search runs: the wait label is painted
// before the result, the window keeps painting and answering, and the
// panels, count and focus come in the usual order once the list is ready.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>

#include "common/records/CustomerRecord.h"
#include "common/ui/lists/SearchWindow.h"
#include "customers/CustomerFiles.h"
#include "support/Fakes.h"
#include "support/HeldWork.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using test::child;

// Long enough for anything that must happen while the search is held.
constexpr int kSafetyNetMs = 60000;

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
    // A search whose worker is held at the line of record `holdAt` until the
    // test has looked at the window; `built` counts the lines made.
    static SearchWindowConfig heldSearch(test::HeldWork& held, int holdAt, std::atomic<int>& built) {
        SearchWindowConfig c;
        c.caption = QStringLiteral(" Prova");
        c.fileName = QString::fromLatin1(kCustomerFileName);
        c.layout = &kCustomerLayout;
        c.criteria = {{"txtCliente", QStringLiteral("Cliente:"), customer::Cliente}};
        c.buildLine = [&held, holdAt, &built](const RecordBuffer& r) {
            if (++built == holdAt) held.here();
            return r.text(customer::Cliente);
        };
        return c;
    }
};

TEST_F(SearchWindowTest, TheWaitLabelIsPaintedFirstAndTheWindowAnswersThroughoutTheSearch) {
    QList<test::CustomerFields> customers;
    for (int i = 0; i < 40; ++i) customers.push_back({{customer::Cliente, QStringLiteral("Cliente %1").arg(39 - i)}});
    test::writeCustomers(customers);
    bool progressSeen = false;
    bool repainted = false;
    SearchWindow* shown = nullptr;
    test::HeldWork held([&] {
        SearchWindow& window = *shown;
        progressSeen = QTest::qWaitFor([&] { return child<QProgressBar>(window, "prgRicerca")->isVisible(); },
                                       kSafetyNetMs);
        if (child<QWidget>(window, "panContainer")->isHidden()) {
            window.repaint();  // what an expose from the window manager asks for
            repainted = true;
        }
    });
    std::atomic<int> built = 0;
    SearchWindow window(heldSearch(held, 20, built));
    shown = &window;
    ASSERT_TRUE(test::showActive(window));
    Order order;
    child<QWidget>(window, "lblAttendere")->installEventFilter(&order);
    child<QWidget>(window, "panContainer")->installEventFilter(&order);

    auto* cerca = child<QPushButton>(window, "btnCerca");
    QTest::mousePress(cerca, Qt::LeftButton);
    QTest::mouseRelease(cerca, Qt::LeftButton);  // runs the search and returns once the list is shown

    EXPECT_EQ(held.looks(), 1) << "the event loop turned while the search was held";
    EXPECT_EQ(order.seen, (QStringList{QStringLiteral("wait painted"), QStringLiteral("result shown")}));
    EXPECT_TRUE(progressSeen);
    EXPECT_TRUE(repainted);
    ASSERT_EQ(window.entries().size(), 40u);
    EXPECT_EQ(window.entries()[0].line, QStringLiteral("Cliente 0"));
    EXPECT_EQ(child<QLabel>(window, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 40 schede."));
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(window, "txtTrova"));
    EXPECT_FALSE(child<QProgressBar>(window, "prgRicerca")->isVisible());
}

// Closed by the window manager while the search is held, the window stops it
// at the next record, quietly.
TEST_F(SearchWindowTest, ClosingTheWindowDuringTheSearchStopsItQuietly) {
    QList<test::CustomerFields> customers;
    for (int i = 0; i < 200; ++i) customers.push_back({{customer::Cliente, QStringLiteral("Cliente %1").arg(i)}});
    test::writeCustomers(customers);
    SearchWindow* shown = nullptr;
    test::HeldWork held([&] { shown->close(); });
    std::atomic<int> built = 0;
    SearchWindow window(heldSearch(held, 3, built));
    shown = &window;
    window.show();
    window.cmdCerca();
    EXPECT_EQ(held.looks(), 1);
    EXPECT_EQ(built, 3) << "no line made after the close";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(child<QWidget>(window, "panContainer")->isHidden());
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace qv
