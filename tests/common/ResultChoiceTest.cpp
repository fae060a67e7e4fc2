// A line of a search or a list is chosen from the keyboard and by a screen
// reader as by a double click: Return or Enter on the current line, or the
// line's first accessible action, hands its record back and closes the
// window. A list whose lines are not chosen that way keeps Return and offers
// only the selection.
#include <QAccessible>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStringListModel>
#include <QtTest/QTest>
#include <array>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "common/records/RecordLayout.h"
#include "common/ui/lists/ListWindow.h"
#include "common/ui/lists/ResultListView.h"
#include "common/ui/lists/SearchWindow.h"
#include "support/Fakes.h"
#include "support/Records.h"
#include "support/ResultList.h"

namespace qv {
namespace {

constexpr std::array<FieldDef, 1> kFields{{{"Nome", 20}}};
constexpr RecordLayout kLayout{kFields};
enum Field { Nome };

const QString kFile = QStringLiteral("Nomi.pro");
const QString kChoose = QStringLiteral("Richiama la scheda");

struct Chosen {
    QString name;
    qint64 number;
    bool operator==(const Chosen&) const = default;
};

// A window that lists the records, shown and filled, and what it handed back.
struct Opened {
    std::unique_ptr<QDialog> window;
    std::vector<Chosen> chosen;
};

using Opener = std::function<void(Opened&, bool chooses)>;

void openSearch(Opened& o, bool chooses) {
    SearchWindowConfig c;
    c.caption = QStringLiteral(" Nomi");
    c.fileName = kFile;
    c.layout = &kLayout;
    c.criteria = {{"txtNome", QStringLiteral("Nome:"), Nome}};
    c.buildLine = [](const RecordBuffer& r) { return r.text(Nome); };
    c.handBack = [&o](const QString&, const RecordBuffer& r, qint64 n) { o.chosen.push_back({r.text(Nome), n}); };
    c.look.doubleClickChooses = chooses;
    auto* w = new SearchWindow(std::move(c));
    o.window.reset(w);
    ASSERT_TRUE(test::showActive(*w));
    w->cmdCerca();
}

void openList(Opened& o, bool chooses) {
    ListWindowConfig c;
    c.caption = QStringLiteral(" Nomi");
    c.fileName = kFile;
    c.layout = &kLayout;
    c.buildLine = [](const RecordBuffer& r) { return r.text(Nome); };
    c.accepts = [](const char*) { return true; };
    c.handBack = [&o](const RecordBuffer& r, qint64 n) { o.chosen.push_back({r.text(Nome), n}); };
    c.look.doubleClickChooses = chooses;
    auto* w = new ListWindow(std::move(c));
    o.window.reset(w);
    ASSERT_TRUE(test::showActive(*w));
    w->fill();
}

QAccessibleActionInterface* lineActions(QListView* list, int row) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* line = view ? view->child(row) : nullptr;
    return line ? line->actionInterface() : nullptr;
}

// How the user picks the current line and chooses it. Down from the first
// line selects the second; the focus alone makes the first line current
// without selecting it.
struct Gesture {
    const char* name;
    int row;  // the line it ends on
    std::function<void(QListView*)> choose;
};

const Gesture kGestures[] = {
    {"Down then Return", 1,
     [](QListView* l) {
         QTest::keyClick(l, Qt::Key_Down);
         QTest::keyClick(l, Qt::Key_Return);
     }},
    {"Down then keypad Enter", 1,
     [](QListView* l) {
         QTest::keyClick(l, Qt::Key_Down);
         QTest::keyClick(l, Qt::Key_Enter, Qt::KeypadModifier);
     }},
    {"Return on the line the focus made current", 0, [](QListView* l) { QTest::keyClick(l, Qt::Key_Return); }},
    {"the line's first accessible action", 2,
     [](QListView* l) {
         QAccessibleActionInterface* actions = lineActions(l, 2);
         ASSERT_TRUE(actions);
         ASSERT_FALSE(actions->actionNames().isEmpty());
         actions->doAction(actions->actionNames().front());
     }},
};

struct Case {
    const char* window;
    Opener open;
    Gesture gesture;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.window << ", " << c.gesture.name; }

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const Gesture& g : kGestures) {
        out.push_back({"search", openSearch, g});
        out.push_back({"list", openList, g});
    }
    return out;
}

class ResultChoiceTest : public test::SeamTest, public ::testing::WithParamInterface<Case> {
protected:
    ResultChoiceTest() {
        // Listed sorted: Anna, Bruno, Carla; records 3, 1, 2.
        test::writeRecords<Field>(kFile, kLayout,
                                  {{{Nome, QStringLiteral("Bruno")}},
                                   {{Nome, QStringLiteral("Carla")}},
                                   {{Nome, QStringLiteral("Anna")}}});
    }
};

INSTANTIATE_TEST_SUITE_P(Choices, ResultChoiceTest, ::testing::ValuesIn(cases()));

TEST_P(ResultChoiceTest, TheCurrentLineIsHandedBackAndTheWindowCloses) {
    const Case& c = GetParam();
    Opened o;
    c.open(o, true);
    ASSERT_TRUE(o.window);
    QListView* list = test::resultList(*o.window);
    ASSERT_EQ(test::listCount(*o.window), 3);
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    c.gesture.choose(list);
    const Chosen expected[] = {{QStringLiteral("Anna"), 3}, {QStringLiteral("Bruno"), 1}, {QStringLiteral("Carla"), 2}};
    EXPECT_EQ(o.chosen, std::vector<Chosen>{expected[c.gesture.row]});
    EXPECT_FALSE(o.window->isVisible());
    EXPECT_EQ(o.window->result(), QDialog::Accepted);
}

class ResultChoiceLook : public test::SeamTest, public ::testing::WithParamInterface<const char*> {
protected:
    ResultChoiceLook() {
        test::writeRecords<Field>(kFile, kLayout, {{{Nome, QStringLiteral("Anna")}}, {{Nome, QStringLiteral("Bruno")}}});
    }
    static Opener opener() { return QByteArray(GetParam()) == "search" ? Opener(openSearch) : Opener(openList); }
};

INSTANTIATE_TEST_SUITE_P(Windows, ResultChoiceLook, ::testing::Values("search", "list"));

// The line says what choosing it does, first, and keeps its selection.
TEST_P(ResultChoiceLook, TheLineNamesItsChoiceBesideTheToggle) {
    Opened o;
    opener()(o, true);
    ASSERT_TRUE(o.window);
    QListView* list = test::resultList(*o.window);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->childCount(), 2);
    QAccessibleInterface* line = view->child(1);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->role(), QAccessible::ListItem);
    EXPECT_EQ(line->text(QAccessible::Name), QStringLiteral("Bruno"));
    EXPECT_EQ(view->indexOfChild(line), 1);
    EXPECT_EQ(line->parent(), view);
    QAccessibleActionInterface* actions = line->actionInterface();
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->actionNames(), (QStringList{kChoose, QAccessibleActionInterface::toggleAction()}));
    EXPECT_FALSE(actions->localizedActionDescription(kChoose).isEmpty());
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(test::selectedLines(*o.window), QList<int>{1});
    EXPECT_TRUE(line->state().selected);
    EXPECT_TRUE(o.chosen.empty()) << "the toggle only selects";
    EXPECT_TRUE(o.window->isVisible());

    // A window that chooses its own way (a click and its own buttons):
    // Return on a line chooses nothing and the line offers only its selection.
    Opened own;
    opener()(own, false);
    ASSERT_TRUE(own.window);
    QListView* ownList = test::resultList(*own.window);
    ownList->setFocus();
    QTest::keyClick(ownList, Qt::Key_Down);
    QTest::keyClick(ownList, Qt::Key_Return);
    EXPECT_TRUE(own.chosen.empty());
    EXPECT_TRUE(own.window->isVisible());
    QAccessibleActionInterface* ownActions = lineActions(ownList, 0);
    ASSERT_TRUE(ownActions);
    EXPECT_EQ(ownActions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
}

// On a desktop set to open items at one click, a click on a line still only
// selects it; a double click chooses it.
TEST_P(ResultChoiceLook, AClickSelectsWhereTheDesktopOpensAtOneClick) {
    struct OneClickDesktop : QProxyStyle {
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* returned) const override {
            if (hint == SH_ItemView_ActivateItemOnSingleClick) return 1;
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    } oneClick;
    Opened o;
    opener()(o, true);
    ASSERT_TRUE(o.window);
    QListView* list = test::resultList(*o.window);
    list->setStyle(&oneClick);
    const QPoint bruno = list->visualRect(list->model()->index(1, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bruno);
    EXPECT_EQ(test::selectedLines(*o.window), QList<int>{1});
    EXPECT_TRUE(o.chosen.empty()) << "a click only selects";
    ASSERT_TRUE(o.window->isVisible());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, bruno);
    EXPECT_EQ(o.chosen, (std::vector<Chosen>{{QStringLiteral("Bruno"), 2}}));
    EXPECT_FALSE(o.window->isVisible());
}

// Return or Enter with Shift, Ctrl or Alt is no choice: the line stays, the
// window too.
TEST_P(ResultChoiceLook, ReturnWithAModifierChoosesNothing) {
    Opened o;
    opener()(o, true);
    ASSERT_TRUE(o.window);
    QListView* list = test::resultList(*o.window);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        SCOPED_TRACE(int(modifier));
        QTest::keyClick(list, Qt::Key_Return, modifier);
        QTest::keyClick(list, Qt::Key_Enter, modifier | Qt::KeypadModifier);
        EXPECT_TRUE(o.chosen.empty());
        ASSERT_TRUE(o.window->isVisible());
    }
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(o.chosen, (std::vector<Chosen>{{QStringLiteral("Bruno"), 2}}));
}

// A list given its model a second time still follows it: the view's own
// watch on the model stays.
TEST(ResultListViewModel, GivenItsModelAgainTheListStillFollowsIt) {
    struct Probe : ResultListView {
        int inserted = 0;
        void rowsInserted(const QModelIndex& parent, int first, int last) override {
            ++inserted;
            ResultListView::rowsInserted(parent, first, last);
        }
    };
    QStringListModel model(QStringList{QStringLiteral("a")});
    Probe view;
    view.setModel(&model);
    view.setModel(&model);
    model.insertRows(1, 1);
    EXPECT_EQ(view.inserted, 1);
}

}  // namespace
}  // namespace qv
