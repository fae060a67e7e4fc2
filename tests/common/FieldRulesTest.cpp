#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "common/ui/FieldRules.h"
#include "support/Widgets.h"

using namespace qv;
using qv::test::showActive;
using qv::test::typeText;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }

// A window with three edits and a combo, shown and active so focus works.
struct Form {
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    QLineEdit* third = new QLineEdit(&window);
    QComboBox* combo = new QComboBox(&window);
    Form() {
        first->setObjectName(QStringLiteral("txtPrimo"));
        second->setObjectName(QStringLiteral("txtSecondo"));
        third->setObjectName(QStringLiteral("txtTerzo"));
        combo->setObjectName(QStringLiteral("txtGiorno"));
        combo->setEditable(true);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(second),
                           static_cast<QWidget*>(third), static_cast<QWidget*>(combo)}) {
            layout->addWidget(w);
        }
    }
    bool show() { return showActive(window); }
};
}  // namespace

TEST(FieldRules, MoneyAndQuantityNormalisers) {
    struct Case { const char* in; const char* money; const char* quantity; };
    const Case cases[] = {
        {"", "0,00", "0"},          {"   ", "0,00", "0"},          {"7", "7,00", "7"},
        {"12,5", "12,50", "13"},    {"3,14159", "3,1416", "3"},    {"1,234567", "1,2346", "1"},
        {",5", "0,50", "1"},        {"1,2,3", "0,00", "0"},        {"4,6", "4,60", "5"},
        {"-2", "-2,00", "-2"},      {"abc", "0,00", "0"},          {"0,00005", "0,0001", "0"},
        {"12,3456", "12,3456", "12"}, {"1.5", "0,00", "0"},        {"1e3", "0,00", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatMoneyText(S(c.in)), S(c.money)) << c.in;
        EXPECT_EQ(FormatQuantityText(S(c.in)), S(c.quantity)) << c.in;
    }
}

TEST(FieldRules, DecimalQuantityKeepsEmptyAndHasNoForcedDecimals) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"", ""},   {"1", "1"}, {"2,5", "2,5"}, {"2,50", "2,5"}, {"1,234567", "1,2346"}, {"05", "5"},
        {",5", "0,5"}, {"1,2,3", "0"}, {"  ", "0"}, {"-1", "-1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDecimalText(S(c.in)), S(c.out)) << '"' << c.in << '"';
    }
}

TEST(FieldRules, PickListsKeepOnlyTheirValues) {
    struct Case { const char* in; PickList list; const char* out; };
    const Case cases[] = {
        {"05", PickList::Day, "05"},        {" 05", PickList::Day, " 05"},   {"5", PickList::Day, ""},
        {"32", PickList::Day, ""},          {" 5", PickList::Day, ""},       {"31", PickList::Day, "31"},
        {"Gennaio", PickList::Month, "Gennaio"}, {"gennaio", PickList::Month, ""},
        {"GENNAIO ", PickList::MonthAnyCase, "GENNAIO "}, {"Gen", PickList::MonthAnyCase, ""},
        {"00", PickList::Hour, "00"},       {"24", PickList::Hour, ""},      {"59", PickList::Minute, "59"},
        {"60", PickList::Minute, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValidatePickList(S(c.in), c.list), S(c.out)) << c.in;
    }
    EXPECT_EQ(PickListValues(PickList::Day).size(), 31);
    EXPECT_EQ(PickListValues(PickList::Minute).size(), 60);
}

TEST(FieldRules, DigitsFieldLetsOnlyDigitsAndEditingKeysThrough) {
    Form f;
    applyFieldRule(f.first, {.rule = FieldRule::Digits, .returnTarget = f.second, .maxLength = 5});
    ASSERT_TRUE(f.show());
    f.first->setFocus();
    QTest::keyClicks(f.first, QStringLiteral("1a -.2\t3"));
    EXPECT_EQ(f.first->text(), S("123"));
    EXPECT_TRUE(f.first->hasFocus()) << "Tab is swallowed";
    QTest::keyClick(f.first, Qt::Key_Left);
    QTest::keyClick(f.first, Qt::Key_Backspace);
    EXPECT_EQ(f.first->text(), S("13"));
    QTest::keyClicks(f.first, QStringLiteral("99999"));
    EXPECT_EQ(f.first->text().size(), 5) << "typing stops at the cap";
    f.first->setText(QStringLiteral("12345678"));
    EXPECT_EQ(f.first->text(), S("12345678")) << "text set by code is never cut";
    QTest::keyClick(f.first, Qt::Key_Return);
    EXPECT_TRUE(f.second->hasFocus());
}

TEST(FieldRules, MoneyFieldTakesACommaAndNormalisesOnLeaving) {
    Form f;
    applyFieldRule(f.first, {.rule = FieldRule::Money, .returnTarget = f.second});
    ASSERT_TRUE(f.show());
    f.first->setFocus();
    QTest::keyClicks(f.first, QStringLiteral("1.2,5"));
    EXPECT_EQ(f.first->text(), S("12,5"));
    QWidget* frame = highlightFrame(f.first);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), S("effPrimo"));
    EXPECT_TRUE(frame->isVisible());
    QTest::keyClick(f.first, Qt::Key_Return);
    EXPECT_EQ(f.first->text(), S("12,50"));
    EXPECT_FALSE(frame->isVisible());
}

TEST(FieldRules, KeyReleaseRewritesKeepTheCaret) {
    Form f;
    applyFieldRule(f.first, {.rule = FieldRule::Code});
    applyFieldRule(f.second, {.rule = FieldRule::UpperCase});
    applyFieldRule(f.third, {.rule = FieldRule::EMail});
    ASSERT_TRUE(f.show());
    f.first->setFocus();
    QTest::keyClicks(f.first, QStringLiteral(" rssmra "));
    EXPECT_EQ(f.first->text(), S("RSSMRA")) << "trailing blank goes as soon as it is typed";
    f.second->setFocus();
    QTest::keyClicks(f.second, QStringLiteral(" ab "));
    typeText(f.second, S("è"));
    EXPECT_EQ(f.second->text(), S(" AB è"));
    f.third->setFocus();
    QTest::keyClicks(f.third, QStringLiteral(" a@b.it "));
    EXPECT_EQ(f.third->text(), S("a@b.it"));
    f.third->setText(QStringLiteral("abcdef"));
    f.third->setCursorPosition(2);
    QTest::keyClick(f.third, Qt::Key_Shift);  // a key release with no change
    EXPECT_EQ(f.third->cursorPosition(), 2);
}

TEST(FieldRules, ProvinceAndEmailNormaliseOnLeaving) {
    Form f;
    applyFieldRule(f.first, {.rule = FieldRule::Province, .returnTarget = f.second});
    applyFieldRule(f.second, {.rule = FieldRule::EMail, .returnTarget = f.third, .trimOnLeave = true});
    ASSERT_TRUE(f.show());
    f.first->setFocus();
    f.first->setText(QStringLiteral(" rm "));
    QTest::keyClick(f.first, Qt::Key_Return);
    EXPECT_EQ(f.first->text(), S("RM"));
    f.second->setText(QStringLiteral("  x@y.it "));  // pasted: no key release
    QTest::keyClick(f.second, Qt::Key_Return);
    EXPECT_EQ(f.second->text(), S("x@y.it"));
}

TEST(FieldRules, DateTimePickListEmptiesOnBackspaceAndValidatesOnLeaving) {
    Form f;
    f.combo->addItems(PickListValues(PickList::Day));
    applyFieldRule(f.combo, {.rule = FieldRule::DateTimePick, .returnTarget = f.first, .pick = PickList::Day});
    ASSERT_TRUE(f.show());
    f.combo->setFocus();
    f.combo->setEditText(QStringLiteral("12"));
    QTest::keyClicks(f.combo, QStringLiteral("3"));
    EXPECT_EQ(f.combo->currentText(), S("12")) << "typing is swallowed";
    QTest::keyClick(f.combo, Qt::Key_Backspace);
    EXPECT_EQ(f.combo->currentText(), QString()) << "Backspace empties the whole text";
    f.combo->setEditText(QStringLiteral("32"));
    QTest::keyClick(f.combo, Qt::Key_Return);
    EXPECT_TRUE(f.first->hasFocus());
    EXPECT_EQ(f.combo->currentText(), QString());
}

TEST(FieldRules, ReturnActionReplacesTheFocusMove) {
    Form f;
    int pressed = 0;
    applyFieldRule(f.first, {.returnTarget = f.second, .onReturn = [&] { ++pressed; }});
    ASSERT_TRUE(f.show());
    f.first->setFocus();
    QTest::keyClick(f.first, Qt::Key_Enter);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(f.first->hasFocus());
}

TEST(FieldRules, StatusHintsFollowTheMouse) {
    Form f;
    auto* panInfo = new QLabel(QStringLiteral("benvenuto"), &f.window);
    setHint(f.first, QStringLiteral("Codice fiscale."));
    installStatusHints(&f.window, panInfo, {&f.window});
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(f.first, &enter);
    EXPECT_EQ(panInfo->text(), S("Codice fiscale."));
    QCoreApplication::sendEvent(&f.window, &enter);
    EXPECT_EQ(panInfo->text(), QString());
}

TEST(FieldRules, TheCapHoldsForPasteAndInputMethodsButNeverCutsCodeText) {
    Form f;
    applyFieldRule(f.first, {.rule = FieldRule::Code, .maxLength = 5});
    ASSERT_TRUE(f.show());
    f.first->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("AB"));
    QTest::keyClick(f.first, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("CDEFGHIJ"));
    QTest::keyClick(f.first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.first->text(), S("ABCDE")) << "a paste that would pass the cap inserts what fits";
    QTest::keyClicks(f.first, QStringLiteral("X"));
    QInputMethodEvent commit;
    commit.setCommitString(S("È"));
    QCoreApplication::sendEvent(f.first, &commit);
    EXPECT_EQ(f.first->text(), S("ABCDE"));

    f.first->setText(QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(f.first->text(), S("ABCDEFGH")) << "text set by code is never cut";
    f.first->end(false);
    QTest::keyClick(f.first, Qt::Key_Backspace);
    EXPECT_EQ(f.first->text(), S("ABCDEFG")) << "an over-long text can still be shortened";
    QTest::keyClicks(f.first, QStringLiteral("X"));
    EXPECT_EQ(f.first->text(), S("ABCDEFG"));
}
