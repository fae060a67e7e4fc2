// Tab follows the screen: a window's controls in reading order, whatever
// order they were made in.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "common/ui/window/TabOrder.h"
#include "support/TabStops.h"

using namespace qv;
using namespace qv::test;

namespace {

template <typename T>
T* named(QWidget* parent, const char* name) {
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace

// Two columns of boxes: the left column's boxes top to bottom, then the
// right's; in a box, row by row, a field then the button beside it; the
// buttons under the columns last. Each control is made out of that order, a
// combo box's own edit stays inside it, and the boxes are in a scroll area.
TEST(TabOrder, BoxesByColumnRowsLeftToRight) {
    QWidget window;
    TabInReadingOrder(&window);
    auto* root = new QVBoxLayout(&window);
    auto* scroller = new QScrollArea(&window);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    auto* area = new QWidget;
    auto* columns = new QHBoxLayout(area);
    QGroupBox* boxes[4];
    for (QGroupBox*& box : boxes) box = new QGroupBox(area);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    left->addWidget(boxes[0]);
    left->addWidget(boxes[2]);
    right->addWidget(boxes[1]);
    right->addWidget(boxes[3]);
    auto* grid = new QGridLayout(boxes[0]);
    auto* button = named<QPushButton>(boxes[0], "btnBeside");
    auto* second = named<QLineEdit>(boxes[0], "txtSecond");
    auto* first = named<QLineEdit>(boxes[0], "txtFirst");
    grid->addWidget(first, 0, 1);
    grid->addWidget(button, 0, 2);
    grid->addWidget(second, 1, 1);
    auto* combo = named<QComboBox>(boxes[1], "cboRight");
    combo->setEditable(true);
    (new QVBoxLayout(boxes[1]))->addWidget(combo);
    (new QVBoxLayout(boxes[3]))->addWidget(named<QLineEdit>(boxes[3], "txtRightLower"));
    (new QVBoxLayout(boxes[2]))->addWidget(named<QLineEdit>(boxes[2], "txtLeftLower"));
    scroller->setWidget(area);
    auto* ok = named<QPushButton>(&window, "btnOK");
    auto* cancel = named<QPushButton>(&window, "btnAnnulla");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    root->addWidget(scroller);
    root->addLayout(buttons);

    ASSERT_TRUE(showActive(window));
    EXPECT_EQ(tabOrderFrom(window, "txtFirst"), (QStringList{"txtFirst", "btnBeside", "txtSecond", "txtLeftLower",
                                                              "cboRight", "txtRightLower", "btnAnnulla", "btnOK"}));
}

// Controls placed by hand are read by where they stand, top to bottom and
// then left to right, whenever they were made.
TEST(TabOrder, HandPlacedControlsByWhereTheyStand) {
    QWidget window;
    window.resize(300, 200);
    TabInReadingOrder(&window);
    const struct {
        const char* name;
        QPoint at;
    } placed[] = {{"btnBottomRight", {200, 150}}, {"btnTopRight", {200, 10}}, {"btnMiddle", {100, 80}},
                  {"btnBottomLeft", {10, 150}},   {"btnTopLeft", {10, 10}}};
    for (const auto& p : placed) named<QPushButton>(&window, p.name)->move(p.at);
    ASSERT_TRUE(showActive(window));
    EXPECT_EQ(tabOrderFrom(window, "btnTopLeft"),
              (QStringList{"btnTopLeft", "btnTopRight", "btnMiddle", "btnBottomLeft", "btnBottomRight"}));
}
