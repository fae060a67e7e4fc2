#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "common/ui/window/DialogParts.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

// QDialog presses its default (or first autoDefault) button on Return in a
// field: a dialog built from these buttons must not.
TEST(DialogButton, ReturnInAFieldOfTheDialogPressesNoButton) {
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    QPushButton* first = DialogButton(&dialog, QStringLiteral("btnPrimo"), QStringLiteral("Primo"));
    QPushButton* second = DialogButton(&dialog, QStringLiteral("btnSecondo"), QStringLiteral("Secondo"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(field);
    AddButtonRow(layout, {first, second});
    int clicks = 0;
    for (QPushButton* b : {first, second}) QObject::connect(b, &QPushButton::clicked, [&clicks] { ++clicks; });
    ASSERT_TRUE(showActive(dialog));
    field->setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(field, key);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(first->objectName(), QStringLiteral("btnPrimo"));
    EXPECT_EQ(second->accessibleName(), QStringLiteral("Secondo"));

    // On the focused button itself, Return presses it, as Space does.
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qv::test
