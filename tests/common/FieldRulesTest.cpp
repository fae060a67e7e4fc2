/*
 * Tests the input field rules in two ways. Tables check the pure text normalisers for money,
 * quantity, decimals and pick lists. Other tests apply a rule with applyFieldRule to a line edit
 * or editable combo inside a shown, active window. Those tests then drive the field with QTest
 * keys, the clipboard, input method events, drops and accessibility calls, and check its text,
 * caret, focus and highlight frame. Form and Between build those windows. Each test asserts that
 * showing succeeded before using focus, because focus and key delivery need an active window.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "common/ui/input/FieldRules.h"
#include "support/TextRoutes.h"
#include "support/Widgets.h"

using namespace qv;
using namespace qv::test;

namespace {
// Decodes literals as UTF-8 so accented text such as "è" or "È" compares correctly.
QString S(const char* s) { return QString::fromUtf8(s); }

// A window with three edits and a combo, shown and active so focus works.
struct Form {
    // Declared first so it exists before the member initialisers below parent their widgets to it.
    // The window then deletes them.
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
        // Editable, so the combo has a line edit for the pick-list rules to act on.
        combo->setEditable(true);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(second),
                           static_cast<QWidget*>(third), static_cast<QWidget*>(combo)}) {
            layout->addWidget(w);
        }
    }
    // Returns whether the window could be shown and activated.
    bool show() { return showActive(window); }
    // The first edit under the money rule, shown with the focus: its frame.
    QWidget* focusedMoneyFrame() {
        // The rule is applied before showing. The frame is looked up after focus arrives, and
        // nullptr is returned if the window could not be shown.
        applyFieldRule(first, {.rule = FieldRule::Money, .returnTarget = second});
        if (!show()) return nullptr;
        first->setFocus();
        return highlightFrame(first);
    }
};
}  // namespace

TEST(FieldRules, MoneyAndQuantityNormalisers) {
    struct Case { const char* in; const char* money; const char* quantity; };
    // Only a comma is a decimal separator. Anything else that is not a plain number ("1.5", "1e3",
    // "abc", "1,2,3") becomes zero. Money keeps between two and four decimals and rounds half up:
    // "3,14159" gives "3,1416" and "0,00005" gives "0,0001". Quantity rounds to a whole number, so
    // "12,5" gives 13 and ",5" gives 1.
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
    // Unlike money, empty text stays empty, but blanks alone become "0". Trailing zeros and
    // leading zeros go: "2,50" gives "2,5" and "05" gives "5". Precision is capped at four
    // decimals.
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
    // A pick-list value is kept exactly as given or emptied. " 05" comes back with its blank,
    // while "5" and " 5" match nothing. Month is case-sensitive. MonthAnyCase accepts "GENNAIO "
    // but not the short "Gen". Hours stop at 23 and minutes at 59.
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
    // Letters, the blank, the minus and the dot are refused, leaving "123".
    QTest::keyClicks(f.first, QStringLiteral("1a -.23"));
    EXPECT_EQ(f.first->text(), S("123"));
    QTest::keyClick(f.first, Qt::Key_Left);
    // Left puts the caret between 2 and 3, so Backspace removes the 2.
    QTest::keyClick(f.first, Qt::Key_Backspace);
    EXPECT_EQ(f.first->text(), S("13"));
    QTest::keyClicks(f.first, QStringLiteral("99999"));
    EXPECT_EQ(f.first->text().size(), 5) << "typing stops at the cap";
    f.first->setText(QStringLiteral("12345678"));
    EXPECT_EQ(f.first->text(), S("12345678")) << "text set by code is never cut";
    // Return moves focus to the rule's returnTarget.
    QTest::keyClick(f.first, Qt::Key_Return);
    EXPECT_TRUE(f.second->hasFocus());
}

TEST(FieldRules, MoneyFieldTakesACommaAndNormalisesOnLeaving) {
    Form f;
    applyFieldRule(f.first, {.rule = FieldRule::Money, .returnTarget = f.second});
    ASSERT_TRUE(f.show());
    f.first->setFocus();
    // The dot is refused and the comma kept.
    QTest::keyClicks(f.first, QStringLiteral("1.2,5"));
    EXPECT_EQ(f.first->text(), S("12,5"));
    QWidget* frame = highlightFrame(f.first);
    ASSERT_NE(frame, nullptr);
    // The frame's name follows the field's, with txt replaced by eff.
    EXPECT_EQ(frame->objectName(), S("effPrimo"));
    EXPECT_TRUE(frame->isVisible());
    QTest::keyClick(f.first, Qt::Key_Return);
    // Leaving by Return normalises the text and hides the frame.
    EXPECT_EQ(f.first->text(), S("12,50"));
    EXPECT_FALSE(frame->isVisible());
}

// The frame round the focused field keeps its look (yellow under the field, a
// border fading from yellow at the top to white at the bottom, rounded
// corners) without a style sheet, whose engine would start with the first
// window holding such a field and delay the login.
TEST(FieldRules, TheHighlightFrameIsPaintedWithoutAStyleSheet) {
    Form f;
    QWidget* frame = f.focusedMoneyFrame();
    ASSERT_NE(frame, nullptr);
    // A style sheet would replace the application style on the frame, so an equal style shows none
    // applies.
    EXPECT_EQ(frame->style(), QApplication::style()) << "a style sheet applies to the frame";
    // The frame extends four pixels beyond the field on every side.
    ASSERT_EQ(frame->size(), f.first->size() + QSize(8, 8));
    QImage look(frame->size(), QImage::Format_RGB32);
    look.fill(Qt::black);
    frame->render(&look);
    const int midX = look.width() / 2;
    // Pure yellow has no blue, so the blue channel below measures how far a pixel has faded
    // towards white.
    const QColor yellow(0xff, 0xff, 0x00);
    EXPECT_EQ(look.pixelColor(midX, look.height() / 2), yellow) << "the fill";
    // Row 3 lies inside the four-pixel margin, between the border and the field.
    EXPECT_EQ(look.pixelColor(midX, 3), yellow) << "the fill shows between the field and the border";
    EXPECT_LT(look.pixelColor(midX, 0).blue(), 0x60) << "the top band starts yellow";
    EXPECT_GT(look.pixelColor(midX, look.height() - 1).blue(), 0xc0) << "the bottom band ends white";
    // Samples one pixel in from the left edge, eight pixels from the top and eight from the
    // bottom, away from the rounded corners.
    const QColor sideTop = look.pixelColor(1, 8);
    const QColor sideBottom = look.pixelColor(1, look.height() - 8);
    EXPECT_LT(sideTop.blue(), sideBottom.blue()) << "the sides fade downwards";
    EXPECT_EQ(sideBottom.red(), 0xff);
    EXPECT_EQ(sideBottom.green(), 0xff);
    EXPECT_GT(look.pixelColor(0, 0).blue(), 0x80) << "the corners are rounded, not filled yellow";
}

// A window destroyed with the focus in a field deletes the field's frame
// first; the field's last focus-out must find no frame to hide.
TEST(FieldRules, AFieldOutlivingItsFrameHasNoFrameToHide) {
    Form f;
    QWidget* frame = f.focusedMoneyFrame();
    ASSERT_NE(frame, nullptr);
    // Deleting the frame by hand reproduces a teardown that removes the frame before its field.
    delete frame;
    // The field's link to its frame goes with the frame: asking the freed
    // frame would read freed memory, which only a sanitizer would notice.
    EXPECT_FALSE(f.first->property("qvHighlightFrame").isValid());
    EXPECT_EQ(highlightFrame(f.first), nullptr);
    // Leaving an empty money field still normalises it to "0,00".
    f.second->setFocus();  // the leave rule runs without its frame
    EXPECT_EQ(f.first->text(), S("0,00"));
}

TEST(FieldRules, KeyReleaseRewritesKeepTheCaret) {
    Form f;
    applyFieldRule(f.first, {.rule = FieldRule::Code});
    applyFieldRule(f.second, {.rule = FieldRule::UpperCase});
    applyFieldRule(f.third, {.rule = FieldRule::EMail});
    ASSERT_TRUE(f.show());
    f.first->setFocus();
    QTest::keyClicks(f.first, QStringLiteral(" rssmra "));
    // The code rule upper-cases and trims blanks at both ends as each key is released.
    EXPECT_EQ(f.first->text(), S("RSSMRA")) << "trailing blank goes as soon as it is typed";
    f.second->setFocus();
    // The upper-case rule keeps blanks and upper-cases only letters, leaving "è" as typed.
    QTest::keyClicks(f.second, QStringLiteral(" ab "));
    typeText(f.second, S("è"));
    EXPECT_EQ(f.second->text(), S(" AB è"));
    f.third->setFocus();
    QTest::keyClicks(f.third, QStringLiteral(" a@b.it "));
    EXPECT_EQ(f.third->text(), S("a@b.it"));
    f.third->setText(QStringLiteral("abcdef"));
    f.third->setCursorPosition(2);
    // Shift changes no text, so its release must not rewrite the field and move the caret from
    // position 2.
    QTest::keyClick(f.third, Qt::Key_Shift);  // a key release with no change
    EXPECT_EQ(f.third->cursorPosition(), 2);
}

TEST(FieldRules, ProvinceAndEmailNormaliseOnLeaving) {
    Form f;
    applyFieldRule(f.first, {.rule = FieldRule::Province, .returnTarget = f.second});
    applyFieldRule(f.second, {.rule = FieldRule::EMail, .returnTarget = f.third, .trimOnLeave = true});
    ASSERT_TRUE(f.show());
    f.first->setFocus();
    // Text set by code gets no key-release rewrite, so the province is upper-cased and trimmed
    // only when the field is left.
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
    // A date-time pick list refuses typed characters.
    QTest::keyClicks(f.combo, QStringLiteral("3"));
    EXPECT_EQ(f.combo->currentText(), S("12")) << "typing is swallowed";
    QTest::keyClick(f.combo, Qt::Key_Backspace);
    EXPECT_EQ(f.combo->currentText(), QString()) << "Backspace empties the whole text";
    f.combo->setEditText(QStringLiteral("32"));
    // "32" is not a day, so leaving by Return empties the field as focus moves on.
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
    // Key_Enter counts as Return. The action replaces the focus move, so focus stays.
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
    // Entering a widget with a hint shows the hint in the label.
    QCoreApplication::sendEvent(f.first, &enter);
    EXPECT_EQ(panInfo->text(), S("Codice fiscale."));
    // Entering a widget without a hint clears the label, rather than restoring the earlier text.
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
    // With "AB" in place, only three characters fit, so "CDE" of the paste goes in.
    QTest::keyClick(f.first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.first->text(), S("ABCDE")) << "a paste that would pass the cap inserts what fits";
    QTest::keyClicks(f.first, QStringLiteral("X"));
    QInputMethodEvent commit;
    commit.setCommitString(S("È"));
    // An input method commit is held to the cap like typing.
    QCoreApplication::sendEvent(f.first, &commit);
    EXPECT_EQ(f.first->text(), S("ABCDE"));

    f.first->setText(QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(f.first->text(), S("ABCDEFGH")) << "text set by code is never cut";
    f.first->end(false);
    QTest::keyClick(f.first, Qt::Key_Backspace);
    EXPECT_EQ(f.first->text(), S("ABCDEFG")) << "an over-long text can still be shortened";
    // Once text longer than the cap is shortened to seven, typing may grow it only back to its
    // former eight: X fits, Y does not.
    QTest::keyClicks(f.first, QStringLiteral("XY"));
    EXPECT_EQ(f.first->text(), S("ABCDEFGX")) << "typed back to its length, never past it";
    // Undo removes the X, after which Y brings the length back to eight and no further.
    QTest::keyClick(f.first, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClicks(f.first, QStringLiteral("Y"));
    EXPECT_EQ(f.first->text().size(), 8) << "nor after an undo";
}

namespace {
// One field of a kind between two plain edits, so Tab and Shift+Tab have
// somewhere to go.
struct KindCase {
    const char* name;
    FieldRule rule;
    bool combo;
    PickList pick;
    // The typing cap passed as maxLength.
    int cap;
    const char* text;     // a value the field keeps on leaving
    const char* typedA;   // the text after typing "a" at its end
    const char* takes;    // of the keypad's "+-*5,", what the field lets be typed
};

// Sets the tab order before, field, after, so Tab and Shift+Tab land on known neighbours.
struct Between {
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    QWidget* field;
    QLineEdit* after = new QLineEdit(&window);
    explicit Between(const KindCase& k) {
        auto* layout = new QVBoxLayout(&window);
        if (k.combo) {
            auto* combo = new QComboBox(&window);
            combo->setEditable(true);
            combo->addItems(PickListValues(k.pick));
            field = combo;
        } else {
            field = new QLineEdit(&window);
        }
        field->setObjectName(QStringLiteral("txtCampo"));
        for (QWidget* w : {static_cast<QWidget*>(before), field, static_cast<QWidget*>(after)}) layout->addWidget(w);
        QWidget::setTabOrder(before, field);
        QWidget::setTabOrder(field, after);
        applyFieldRule(field, {.rule = k.rule, .maxLength = k.cap, .pick = k.pick});
    }
    // A combo's rules act on its line edit, so checks read that edit.
    QLineEdit* edit() const {
        auto* combo = qobject_cast<QComboBox*>(field);
        return combo ? combo->lineEdit() : static_cast<QLineEdit*>(field);
    }
};

// Each kind lists a value it keeps, its text after typing "a" at the end, and the keypad
// characters it accepts. The year field has room for a fourth character and still refuses "a".
// Pick lists accept nothing typed. A code field upper-cases the "a" to give "RSSMRAA".
const KindCase kKinds[] = {
    {"digits", FieldRule::Digits, false, PickList::None, 5, "123", "123", "5"},
    {"year", FieldRule::Digits, false, PickList::None, 4, "202", "202", "5"},
    {"money", FieldRule::Money, false, PickList::None, 15, "12,50", "12,50", "5,"},
    {"whole number", FieldRule::WholeNumber, false, PickList::None, 9, "42", "42", "5"},
    {"locked pick list", FieldRule::LockedPick, true, PickList::Month, 10, "Marzo", "Marzo", ""},
    {"date-time pick list", FieldRule::DateTimePick, true, PickList::Day, 2, "05", "05", ""},
    {"code", FieldRule::Code, false, PickList::None, 16, "RSSMRA", "RSSMRAA", "+-*5,"},
};
}  // namespace

// Key rules judge typed characters only: moving, selecting, the editing
// shortcuts and leaving by Tab work in every kind of field, while a letter is
// still refused where the rule refuses it.
TEST(FieldRules, KeysThatTypeNothingKeepTheirMeaningInEveryField) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.name);
        Between f(k);
        ASSERT_TRUE(showActive(f.window));
        f.field->setFocus();
        QLineEdit* edit = f.edit();
        const QString text = S(k.text);
        edit->setText(text);
        const auto key = [&](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QTest::keyClick(f.field, key, mods);
        };
        key(Qt::Key_Home);
        EXPECT_EQ(edit->cursorPosition(), 0);
        key(Qt::Key_End, Qt::ShiftModifier);
        EXPECT_EQ(edit->selectedText(), text) << "Shift+End";
        key(Qt::Key_End);
        EXPECT_EQ(edit->cursorPosition(), text.size());
        EXPECT_FALSE(edit->hasSelectedText());
        key(Qt::Key_Home, Qt::ShiftModifier);
        EXPECT_EQ(edit->selectedText(), text) << "Shift+Home";
        key(Qt::Key_End);
        key(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(edit->selectedText(), text) << "Ctrl+A";
        clipboard->clear();
        // Clearing first proves that Ctrl+C itself put the text on the clipboard.
        key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), text) << "Ctrl+C";
        key(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString()) << "Ctrl+X";
        key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), text) << "Ctrl+Z";
        // Cutting everything and pasting it back must restore the value the field's rule accepts.
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_X, Qt::ControlModifier);
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), text) << "Ctrl+V";
        key(Qt::Key_End);
        key(Qt::Key_A);
        EXPECT_EQ(edit->text(), S(k.typedA)) << "a typed letter";
        // Restored because the typed letter may have changed the text.
        edit->setText(text);
        key(Qt::Key_Tab);
        EXPECT_TRUE(f.after->hasFocus()) << "Tab";
        EXPECT_EQ(edit->text(), text) << "left by Tab, the value stays";
        // Focus comes back to the field so Shift+Tab starts from it.
        f.field->setFocus();
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(f.before->hasFocus()) << "Shift+Tab";
    }
}

// The keypad's keys, alone or with Ctrl, are judged by what they type: a
// field that refuses "+" from the main keyboard refuses it from the keypad,
// with Ctrl held too (the line edit types it then).
TEST(FieldRules, KeypadKeysAreJudgedByWhatTheyType) {
    struct Key { Qt::Key key; const char* text; };
    const Key keys[] = {{Qt::Key_Plus, "+"}, {Qt::Key_Minus, "-"}, {Qt::Key_Asterisk, "*"},
                        {Qt::Key_5, "5"},    {Qt::Key_Comma, ","}};
    for (const KindCase& k : kKinds) {
        Between f(k);
        ASSERT_TRUE(showActive(f.window));
        f.field->setFocus();
        for (const Key& key : keys) {
            // Each key is sent once as a keypad key and once with Ctrl held as well.
            for (const Qt::KeyboardModifiers mods : {Qt::KeypadModifier | Qt::NoModifier,
                                                     Qt::KeypadModifier | Qt::ControlModifier}) {
                SCOPED_TRACE(::testing::Message() << k.name << ": " << (mods & Qt::ControlModifier ? "Ctrl+" : "")
                                                  << "keypad " << key.text);
                f.edit()->setText(S(k.text));
                // The event carries its character, as a real keypad key would, so the rule judges
                // that text.
                QTest::sendKeyEvent(QTest::Click, f.field, key.key, S(key.text), mods);
                // For example, keypad 5 on the digits field gives "1235", and on the year field
                // gives "2025", which fills the cap of 4.
                const bool takes = QByteArray(k.takes).contains(key.text);
                EXPECT_EQ(f.edit()->text().toStdString(), std::string(k.text) + (takes ? key.text : ""));
            }
        }
    }
}

// The case change of a code field is an edit like any other: undo takes back
// a paste, and what was typed before it stays.
TEST(FieldRules, UndoSurvivesTheCodeFieldsUpperCasing) {
    Form f;
    applyFieldRule(f.first, {.rule = FieldRule::Code, .maxLength = 16});
    ASSERT_TRUE(f.show());
    f.first->setFocus();
    QTest::keyClicks(f.first, QStringLiteral("rss"));
    EXPECT_EQ(f.first->text(), S("RSS"));
    QGuiApplication::clipboard()->setText(QStringLiteral("mra80a01 "));
    // The paste is upper-cased and its trailing blank dropped.
    QTest::keyClick(f.first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.first->text(), S("RSSMRA80A01"));
    // A single undo takes back the paste together with its case change, leaving what was typed
    // before.
    QTest::keyClick(f.first, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.first->text(), S("RSS"));
    QTest::keyClick(f.first, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f.first->text(), S("RSSMRA80A01")) << "redo";
}

// Ctrl+V is a paste, not typing: in a money field it takes what the menu's
// paste takes (letters too, for leaving to catch), cut to the room left.
TEST(FieldRules, KeyboardPasteInAMoneyFieldIsTheMenuPaste) {
    struct Case { const char* before; const char* clip; const char* pasted; const char* left; };
    const Case cases[] = {
        {"1", "2,5", "12,5", "12,50"},
        {"", "12ab", "12ab", "0,00"},
        {"99", "1234567890123", "9912345678", "9912345678,00"},
        {"1234567890", "5", "1234567890", "1234567890,00"},
    };
    for (const bool byKeys : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << (byKeys ? "Ctrl+V " : "menu ") << c.clip);
            // A fresh form for each case, so no clipboard, undo or text state carries over.
            Form f;
            applyFieldRule(f.first, {.rule = FieldRule::Money, .returnTarget = f.second, .maxLength = 10});
            ASSERT_TRUE(f.show());
            f.first->setFocus();
            f.first->setText(S(c.before));
            QGuiApplication::clipboard()->setText(S(c.clip));
            QString pasted;
            if (byKeys) {
                QTest::keyClick(f.first, Qt::Key_V, Qt::ControlModifier);
                pasted = f.first->text();
            } else {
                pasted = menuPaste(f.first);
            }
            EXPECT_EQ(pasted, S(c.pasted));
            QTest::keyClick(f.first, Qt::Key_Return);
            EXPECT_EQ(f.first->text(), S(c.left));
        }
    }
}

// Every way a person or a tool puts text into a field holds to the typing
// cap; text set by the program is never cut.
TEST(FieldRules, TheCapHoldsForDropsAndAccessibility) {
    struct Route { const char* name; std::function<void(QLineEdit*, const QString&)> put; };
    const Route routes[] = {{"drop", dropText}, {"accessible insert", accessibleInsert}, {"accessible value", accessibleValue}};
    for (const Route& r : routes) {
        SCOPED_TRACE(r.name);
        Form f;
        f.combo->addItems(PickListValues(PickList::Month));
        applyFieldRule(f.first, {.rule = FieldRule::Code, .maxLength = 5});
        applyFieldRule(f.second, {.rule = FieldRule::Money, .maxLength = 5});
        applyFieldRule(f.combo, {.rule = FieldRule::LockedPick, .maxLength = 9, .pick = PickList::Month});
        ASSERT_TRUE(f.show());
        f.first->setText(QStringLiteral("AB"));
        // With "AB" in place and a cap of 5, only "CDE" fits.
        r.put(f.first, QStringLiteral("CDEFG"));
        EXPECT_EQ(f.first->text(), S("ABCDE")) << "what fits goes in";
        r.put(f.first, QStringLiteral("X"));
        EXPECT_EQ(f.first->text(), S("ABCDE")) << "a full field takes nothing";
        r.put(f.second, QStringLiteral("1234,56"));
        // With a cap of 5, only the first five characters "1234," go in.
        EXPECT_EQ(f.second->text(), S("1234,")) << "a money field too";
        f.combo->setEditText(QStringLiteral("Set"));
        // "Set" plus "tembre!!" is cut at 9 characters, giving "Settembre".
        r.put(f.combo->lineEdit(), QStringLiteral("tembre!!"));
        EXPECT_EQ(f.combo->currentText(), S("Settembre")) << "a pick list's edit too";
        f.first->setText(QStringLiteral("ABCDEFGH"));
        EXPECT_EQ(f.first->text(), S("ABCDEFGH")) << "text set by code is never cut";
        r.put(f.first, QStringLiteral("I"));
        EXPECT_EQ(f.first->text(), S("ABCDEFGH")) << "nor grown by the routes";
    }
    // A tool that deletes or replaces keeps working within the cap.
    Form f;
    // A rule that sets only the cap.
    applyFieldRule(f.first, {.maxLength = 5});
    f.first->setText(QStringLiteral("ABCDE"));
    QAccessibleEditableTextInterface* tool = QAccessible::queryAccessibleInterface(f.first)->editableTextInterface();
    // Deletes characters 1 to 2 ("BC"), leaving "ADE".
    tool->deleteText(1, 3);
    EXPECT_EQ(f.first->text(), S("ADE"));
    // Replacing "A" with four characters would make six, so the insert is cut to "XYZ" to stay at
    // five.
    tool->replaceText(0, 1, QStringLiteral("XYZW"));
    EXPECT_EQ(f.first->text(), S("XYZDE"));
}
