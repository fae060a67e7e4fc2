// The card form built from its table: lookups that fail loudly, the Return
// order, the rules run before a save, and what a control shows.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <QWidget>
#include <array>

#include <gtest/gtest.h>

#include "common/records/RecordLayout.h"
#include "common/ui/card/CardForm.h"
#include "support/Widgets.h"

namespace qv {
namespace {

constexpr std::array<FieldDef, 5> kFields{{{"Nome", 20}, {"Importo", 15}, {"Mese", 10}, {"Nota", 5}, {"Flag", 2}}};
constexpr RecordLayout kLayout{kFields};

std::vector<CardField> table() {
    return {
        {.name = "txtNome", .caption = "Nome:", .field = 0},
        {.name = "txtImporto", .caption = "Importo:", .field = 1, .rule = FieldRule::Money, .returnOrder = 2,
         .amountName = "l'importo"},
        {.name = "txtMese", .caption = "Mese:", .field = 2, .control = CardControl::Combo,
         .rule = FieldRule::DateTimePick, .pick = PickList::Month, .returnOrder = 1},
        {.name = "lblNota", .field = 3, .control = CardControl::Hidden},
        {.name = "chkFlag", .caption = "Da confermare", .field = 4, .control = CardControl::Check},
    };
}

struct Built {
    QWidget host;
    CardForm form{&kLayout, {{QStringLiteral("Dati")}}, table()};
    Built() { form.build(&host); }
};

TEST(CardForm, ReturnFollowsTheDeclaredOrderAndTypedFieldsOnly) {
    Built b;
    QStringList chain;
    for (QWidget* w : b.form.returnChain()) chain << w->objectName();
    EXPECT_EQ(chain, (QStringList{"txtNome", "txtMese", "txtImporto"}));
    EXPECT_EQ(b.form.combo(2)->count(), 12) << "a pick list offers its values";
    EXPECT_EQ(b.form.combo(2)->currentText(), QString()) << "and starts unselected";
}

// An entry window's last field hands Return to its action button.
TEST(CardForm, ReturnCanEndOnAButton) {
    QWidget host;
    auto* button = new QPushButton(&host);
    CardForm form{&kLayout, {{QStringLiteral("Dati")}}, table()};
    form.build(&host, button);
    ASSERT_TRUE(test::showActive(host));
    form.edit(1)->setFocus();
    QTest::keyClick(form.edit(1), Qt::Key_Return);
    EXPECT_TRUE(button->hasFocus());
    form.edit(0)->setFocus();
    QTest::keyClick(form.edit(0), Qt::Key_Return);
    EXPECT_TRUE(form.combo(2)->hasFocus());
}

TEST(CardForm, LeaveRulesRunForASave) {
    Built b;
    b.form.setText(1, QStringLiteral("12,5"));
    b.form.setText(2, QStringLiteral("Giugnio"));
    b.form.runLeaveRules();
    EXPECT_EQ(b.form.text(1), QStringLiteral("12,50"));
    EXPECT_EQ(b.form.text(2), QString()) << "not one of the months";
}

// Only the field being typed in: the others keep what they show.
TEST(CardForm, TheFocusedFieldAloneCanBeLeftForASave) {
    Built b;
    ASSERT_TRUE(test::showActive(b.host));
    b.form.setText(1, QStringLiteral("12,5"));
    b.form.setText(2, QStringLiteral("Giugnio"));
    b.form.combo(2)->setFocus();
    b.form.runFocusedLeaveRule();
    EXPECT_EQ(b.form.text(2), QString());
    EXPECT_EQ(b.form.text(1), QStringLiteral("12,5"));
    b.form.edit(1)->setFocus();
    b.form.setText(2, QStringLiteral("Giugnio"));
    b.form.runFocusedLeaveRule();
    EXPECT_EQ(b.form.text(1), QStringLiteral("12,50"));
    EXPECT_EQ(b.form.text(2), QStringLiteral("Giugnio"));
}

// A field takes from a person no more than its record field holds, whatever
// the way in; a longer value the program puts there (a hand-back) shows whole
// until a save stores it.
TEST(CardForm, FieldsAreCappedAtTheirWidthForPeopleOnly) {
    Built b;
    const QString longer(25, QLatin1Char('x'));
    b.form.setText(0, longer);
    EXPECT_EQ(b.form.text(0), longer);
    b.form.setText(0, QString());
    QAccessible::queryAccessibleInterface(b.form.edit(0))->editableTextInterface()->insertText(0, longer);
    EXPECT_EQ(b.form.text(0), longer.left(20));
    b.form.setText(1, QString());
    QAccessible::queryAccessibleInterface(b.form.edit(1))->editableTextInterface()->insertText(0, longer);
    EXPECT_EQ(b.form.text(1), longer.left(15)) << "an amount too";
}

TEST(CardForm, ValuesAndBindingsComeFromTheTable) {
    Built b;
    b.form.setText(0, QStringLiteral(" Rossi "));
    b.form.label(3)->setText(QStringLiteral("x"));
    const QStringList names{QStringLiteral("txtNome"), QStringLiteral("lblNota"), QStringLiteral("chkFlag")};
    CardValues v = b.form.values(names);
    EXPECT_EQ(v.value(QStringLiteral("txtNome")), QStringLiteral(" Rossi "));
    EXPECT_EQ(v.value(QStringLiteral("lblNota")), QStringLiteral("x"));
    // A flag prints as it is stored, not as its caption.
    EXPECT_EQ(v.value(QStringLiteral("chkFlag")), QStringLiteral("No"));
    b.form.check(4)->setChecked(true);
    v = b.form.values(names);
    EXPECT_EQ(v.value(QStringLiteral("chkFlag")), QStringLiteral("S\u00ec"));
    EXPECT_EQ(b.form.bindings().size(), 5u);
}

// What follows a field stays on its row, in order: its text, then each button.
TEST(CardForm, TextAndButtonsBesideAFieldShareItsRow) {
    QWidget host;
    CardForm form(&kLayout, {{QStringLiteral("Dati")}},
                  {{.name = "txtImporto", .caption = "Importo:", .field = 1, .after = "euro",
                    .beside = {{"btnPiu", "+", "Aggiunge.", [] {}}, {"btnMeno", "-", "Toglie.", [] {}}}},
                   {.name = "txtNome", .caption = "Nome:", .field = 0}});
    form.build(&host);
    host.resize(800, 200);
    host.show();
    QWidget* field = form.named(QStringLiteral("txtImporto"));
    QWidget* plus = form.named(QStringLiteral("btnPiu"));
    QWidget* minus = form.named(QStringLiteral("btnMeno"));
    const int row = field->mapTo(&host, QPoint(0, field->height() / 2)).y();
    int left = field->mapTo(&host, QPoint(field->width(), 0)).x();
    for (QWidget* w : {plus, minus}) {
        const QPoint at = w->mapTo(&host, QPoint(0, w->height() / 2));
        EXPECT_NEAR(at.y(), row, 3) << w->objectName().toStdString();
        EXPECT_GT(at.x(), left) << w->objectName().toStdString();
        left = at.x();
    }
}

// A misspelled name or a field nobody shows stops the program where the
// windows are built, never a blank on a printed page.
TEST(CardFormDeathTest, UnknownNamesAndFieldsStopAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Built b;
    EXPECT_DEATH(b.form.requireNames({QStringLiteral("txtNmoe")}), "no control named txtNmoe");
    EXPECT_DEATH(b.form.values({QStringLiteral("txtCognome")}), "no control named txtCognome");
    EXPECT_DEATH(b.form.edit(2), "is not a line edit");
    EXPECT_DEATH((CardForm{&kLayout, {{QStringLiteral("Dati")}},
                           {{.name = "txtA", .field = 0}, {.name = "txtA", .field = 1}}}),
                 "two controls named txtA");
    EXPECT_DEATH((CardForm{&kLayout, {{QStringLiteral("Dati")}}, {{.name = "txtA", .field = 9}}}),
                 "names no field of the record");
}

}  // namespace
}  // namespace qv
