// Text that comes into a field whole (pastes, drops, accessibility tools):
// the field's own form first, then its cap; a tool's edit is the user's own.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ui/input/EditInput.h"
#include "common/ui/input/FieldRules.h"
#include "support/TextRoutes.h"
#include "support/Widgets.h"

using namespace qv;
using namespace qv::test;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

struct Field {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    explicit Field(const FieldSpec& spec) {
        edit->setObjectName(QStringLiteral("txtCampo"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        applyFieldRule(edit, spec);
    }
};

struct PasteCase {
    std::string name;
    FieldRule rule;
    int cap;
    std::string pasted;
    std::string kept;
};

// Puts each case's text into an empty field of its rule and cap, by every way
// a text comes in whole, and expects what the field keeps.
void expectEveryWayIn(const std::vector<PasteCase>& cases) {
    for (const TextRoute& route : allTextRoutes()) {
        for (const PasteCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << route.name << " into the " << c.name);
            Field f({.rule = c.rule, .returnTarget = nullptr, .maxLength = c.cap});
            ASSERT_TRUE(showActive(f.window));
            f.edit->setFocus();
            route.put(f.edit, QString::fromStdString(c.pasted));
            EXPECT_EQ(f.edit->text().toStdString(), c.kept);
        }
    }
}

}  // namespace

// Whichever way a text comes in whole, it takes the field's key-release form
// (trimmed, upper-cased) before the cap cuts it, and a text longer than the
// room left goes in as far as it fits.
TEST(EditInput, APasteTakesTheFieldsFormThenWhatFits) {
    expectEveryWayIn({
        {"fiscal code", FieldRule::Code, 16, " rssmra80a01h501u", "RSSMRA80A01H501U"},
        {"upper case", FieldRule::UpperCase, 5, "abcdefg", "ABCDE"},
        {"e-mail", FieldRule::EMail, 10, "  a@bcde.it\n", "a@bcde.it"},
        {"postcode", FieldRule::Digits, 5, "123456789", "12345"},
        {"VAT number", FieldRule::Digits, 11, "123456789012345", "12345678901"},
        {"amount", FieldRule::Money, 15, "1234567890123456789", "123456789012345"},
        {"year", FieldRule::Digits, 4, "202612", "2026"},
    });
}

// A number copied with blanks round it keeps every digit, whichever way it
// comes: the blanks and control characters go before the cap would cut the
// digits. A text that fits with its blanks comes in as it is, but for a
// number field's, which no key could have typed there. Web pages and
// spreadsheets put other blanks than the space round what they copy: each
// kind counts.
TEST(EditInput, BlanksRoundAPasteNeverCostItsOwnCharacters) {
    expectEveryWayIn({
        {"VAT number", FieldRule::Digits, 11, " 12345678901 ", "12345678901"},
        {"postcode", FieldRule::UpperCase, 5, " 00100 ", "00100"},
        {"notice days", FieldRule::Digits, 3, "\t365\r\n", "365"},
        {"notes", FieldRule::Plain, 8, "  in sede ", "in sede"},
        {"notes, still too long", FieldRule::Plain, 8, " chiamare domani ", "chiamare"},
        {"postcode that fits", FieldRule::UpperCase, 5, " 12 ", " 12 "},
        {"VAT number, no-break spaces", FieldRule::Digits, 11, "\u00a012345678901\u00a0", "12345678901"},
        {"fiscal code, no-break spaces", FieldRule::Code, 16, "\u00a0rssmra80a01h501u\u00a0", "RSSMRA80A01H501U"},
        {"postcode, no-break spaces", FieldRule::UpperCase, 5, "\u00a000100\u00a0", "00100"},
        {"postcode, figure spaces", FieldRule::UpperCase, 5, "\u200700100\u2007", "00100"},
        {"postcode, narrow no-break spaces", FieldRule::UpperCase, 5, "\u202f00100\u202f", "00100"},
        {"postcode, ideographic spaces", FieldRule::UpperCase, 5, "\u300000100\u3000", "00100"},
        {"postcode, zero-width spaces", FieldRule::UpperCase, 5, "\u200b00100\u200b", "00100"},
        {"postcode, byte-order marks", FieldRule::UpperCase, 5, "\ufeff00100\ufeff", "00100"},
        {"notice days that fit, no-break spaces", FieldRule::Digits, 3, "\u00a030\u00a0", "30"},
        {"amount that fits, no-break spaces", FieldRule::Money, 15, "\u00a012,50\u00a0", "12,50"},
    });
}

// Phones, mail programs and web pages wrap what they copy in invisible format
// characters, and some systems copy an accented letter decomposed. Whichever
// way it comes, the field keeps what it shows: no mark takes the room of a
// code's last character or ends up stored as "?", and a decomposed letter is
// the one letter Windows-1252 has, counted once by the cap.
TEST(EditInput, InvisibleMarksAndDecomposedLettersNeverReachTheField) {
    struct Mark {
        const char* kind;
        const char* before;
        const char* after;
    };
    const Mark marks[] = {
        {"left-to-right marks", "\u200e", "\u200e"},
        {"right-to-left marks", "\u200f", "\u200f"},
        {"an embedding", "\u202a", "\u202c"},
        {"overrides", "\u202b\u202d\u202e", "\u202c"},
        {"isolates", "\u2066\u2067\u2068", "\u2069"},
        {"word joiners", "\u2060", "\u2060"},
        {"a Mongolian vowel separator", "\u180e", "\u180e"},
        {"soft hyphens", "\u00ad", "\u00ad"},
        {"zero-width characters", "\u200c\u200d", "\u200b"},
        {"byte-order marks", "\ufeff", "\ufeff"},
    };
    struct Target {
        const char* name;
        FieldRule rule;
        int cap;
        std::string value;
    };
    const Target targets[] = {
        {"VAT number", FieldRule::Digits, 11, "12345678901"},
        {"fiscal code", FieldRule::Code, 16, "RSSMRA80A01H501U"},
        {"postcode", FieldRule::Digits, 5, "00100"},
        {"address", FieldRule::Plain, 10, "Via Roma 1"},
    };
    std::vector<PasteCase> cases;
    for (const Target& t : targets) {
        for (const Mark& m : marks) {
            // Round the text, and one inside it too.
            const std::string pasted = m.before + t.value.substr(0, 3) + m.after + t.value.substr(3) + m.after;
            cases.push_back({std::string(t.name) + ", " + m.kind, t.rule, t.cap, pasted, t.value});
        }
    }
    cases.push_back({"address, no cap, an isolate", FieldRule::Plain, 0, "\u2068Via Roma 1\u2069", "Via Roma 1"});
    cases.push_back({"address, a decomposed accent", FieldRule::Plain, 40, "Via Forli\u0300 1", "Via Forl\u00ec 1"});
    cases.push_back({"city at its cap, a decomposed accent", FieldRule::Plain, 5, "Forli\u0300", "Forl\u00ec"});
    expectEveryWayIn(cases);
}

// Leaving a number field reads the number whatever blanks are round it; the
// code and e-mail rules drop them too.
TEST(EditInput, LeavingAFieldDropsEveryKindOfBlankRoundIt) {
    struct Case {
        const char* name;
        FieldSpec spec;
        const char* held;
        const char* left;
    };
    const Case cases[] = {
        {"amount", {.rule = FieldRule::Money}, "\u202f12,5\u00a0", "12,50"},
        {"quantity", {.rule = FieldRule::WholeNumber}, "\ufeff7\u200b", "7"},
        {"decimal quantity", {.rule = FieldRule::Decimal}, "\u30002,25\u3000", "2,25"},
        {"province", {.rule = FieldRule::Province}, "\u00a0rm\u00a0", "RM"},
        {"code", {.rule = FieldRule::Code, .trimOnLeave = true}, "\u00a0ab1\u2007", "AB1"},
        {"e-mail", {.rule = FieldRule::EMail, .trimOnLeave = true}, "\u00a0a@b.it\u00a0", "a@b.it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f(c.spec);
        f.edit->setText(S(c.held));
        RunLeaveRule(f.edit);
        EXPECT_EQ(f.edit->text().toStdString(), c.left);
    }
}

// A paste into a field the user has just emptied is undone on its own: one
// Ctrl+Z gives the empty field back, the next the text before, as in a line
// edit with no rule.
TEST(EditInput, UndoTakesBackAPasteIntoAnEmptiedField) {
    struct UndoCase {
        const char* name;
        FieldSpec spec;
        const char* pasted;
    };
    const UndoCase cases[] = {
        {"fiscal code", {.rule = FieldRule::Code, .maxLength = 16}, "AB"},
        {"capped notes", {.maxLength = 20}, "ab"},
        {"no rule", {}, "ab"},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        Field f(c.spec);
        ASSERT_TRUE(showActive(f.window));
        f.edit->setFocus();
        f.edit->setText(QStringLiteral("XY"));
        QTest::keyClick(f.edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.edit, Qt::Key_Delete);
        ASSERT_EQ(f.edit->text(), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
        QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(f.edit->text().toStdString(), c.pasted);
        QTest::keyClick(f.edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(f.edit->text().toStdString(), "");
        QTest::keyClick(f.edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(f.edit->text().toStdString(), "XY");
    }
}

// A tool's insert, new value or deletion is an edit like the user's: it can be
// undone and redone, and the field knows it was changed.
TEST(EditInput, AnAccessibilityToolsEditCanBeUndone) {
    Field f({.rule = FieldRule::Code, .maxLength = 8});
    ASSERT_TRUE(showActive(f.window));
    f.edit->setFocus();
    f.edit->setText(QStringLiteral("AB"));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(f.edit);
    QAccessibleEditableTextInterface* tool = reader->editableTextInterface();
    ASSERT_NE(tool, nullptr);
    tool->insertText(1, QStringLiteral(" xy "));
    EXPECT_EQ(f.edit->text(), S("AXYB"));
    EXPECT_TRUE(f.edit->isModified());
    tool->deleteText(0, 1);
    reader->setText(QAccessible::Value, QStringLiteral("cdefghijk"));
    EXPECT_EQ(f.edit->text(), S("CDEFGHIJ"));
    f.edit->undo();
    EXPECT_EQ(f.edit->text(), S("XYB"));
    f.edit->undo();
    EXPECT_EQ(f.edit->text(), S("AXYB"));
    f.edit->undo();
    EXPECT_EQ(f.edit->text(), S("AB"));
    f.edit->redo();
    EXPECT_EQ(f.edit->text(), S("AXYB"));
    f.edit->setReadOnly(true);
    tool->insertText(0, QStringLiteral("Z"));
    EXPECT_EQ(f.edit->text(), S("AXYB")) << "a read-only field takes nothing";
}

// A screen reader may hold a field's interface before the window gives the
// field its rule: the interface it holds stays valid and holds to the cap.
TEST(EditInput, TheInterfaceAScreenReaderHoldsStaysValid) {
    Field started({.maxLength = 3});  // a first rule, as the program's start-up has
    QWidget window;
    QLineEdit* edit = NewFieldEdit(&window, QStringLiteral("txtCampo"));
    QAccessibleInterface* held = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(held, nullptr);
    const QAccessible::Id id = QAccessible::uniqueId(held);
    applyFieldRule(edit, {.rule = FieldRule::Code, .maxLength = 4});
    ASSERT_EQ(QAccessible::accessibleInterface(id), held) << "the held interface was deleted";
    held->editableTextInterface()->insertText(0, QStringLiteral(" abcdef"));
    EXPECT_EQ(edit->text(), S("ABCD"));
}

// Only the program's fields answer through its own interface: a line edit no
// rule governs (Qt's own dialogs have them) keeps Qt's, which writes a
// tool's text as the edit's new text.
TEST(EditInput, AnEditNoRuleGovernsKeepsQtsInterface) {
    Field started({.maxLength = 3});  // the program's interface is in use
    QWidget window;
    auto* plain = new QLineEdit(&window);
    QInputDialog asking;
    asking.setInputMode(QInputDialog::TextInput);
    for (QLineEdit* edit : {plain, asking.findChild<QLineEdit*>()}) {
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("ab"));
        QAccessible::queryAccessibleInterface(edit)->editableTextInterface()->insertText(2, QStringLiteral("c"));
        EXPECT_EQ(edit->text(), S("abc"));
        EXPECT_FALSE(edit->isUndoAvailable()) << edit->metaObject()->className();
    }
}

// A magnifier follows the caret by the character boxes: each box covers the
// character the edit draws there, whatever the alignment, margins, height,
// echo mode or scrolling of the text.
TEST(EditInput, CharacterBoxesAreWhereTheEditDrawsThem) {
    struct Look {
        const char* name;
        Qt::Alignment alignment;
        QMargins margins;
        QLineEdit::EchoMode echo;
        const char* text;
        int caret = -1;  // where the caret goes back to; -1: the end
    };
    const Look looks[] = {
        {"left", Qt::AlignLeft, {}, QLineEdit::Normal, "WMWMW"},
        {"right", Qt::AlignRight, {}, QLineEdit::Normal, "WMWMW"},
        {"centred", Qt::AlignHCenter, {}, QLineEdit::Normal, "WMWMW"},
        {"margins", Qt::AlignLeft, {30, 0, 0, 0}, QLineEdit::Normal, "WMWMW"},
        {"password", Qt::AlignRight, {}, QLineEdit::Password, "secret"},
        {"scrolled", Qt::AlignLeft, {}, QLineEdit::Normal, "WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM"},
        {"scrolled back", Qt::AlignLeft, {}, QLineEdit::Normal, "WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM", 3},
        {"tall top", Qt::AlignTop | Qt::AlignLeft, {}, QLineEdit::Normal, "WMWMW"},
        {"tall bottom", Qt::AlignBottom | Qt::AlignRight, {0, 0, 10, 0}, QLineEdit::Normal, "WMWMW"},
        {"echo on edit", Qt::AlignRight, {}, QLineEdit::PasswordEchoOnEdit, "secret"},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        Field f({.maxLength = 60});
        f.edit->setFixedWidth(200);
        if (QByteArray(look.name).startsWith("tall")) f.edit->setFixedHeight(60);
        f.edit->setAlignment(look.alignment);
        f.edit->setTextMargins(look.margins);
        f.edit->setEchoMode(look.echo);
        ASSERT_TRUE(showActive(f.window));
        f.edit->setFocus();
        f.edit->setText(S(look.text));  // the caret at the end: a long text scrolls
        if (look.caret >= 0) f.edit->setCursorPosition(look.caret);
        f.edit->repaint();  // where it is drawn now
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(f.edit)->textInterface();
        const int count = text->characterCount();
        int seen = 0;
        for (int i = 0; i < count; ++i) {
            const QRect box(f.edit->mapFromGlobal(text->characterRect(i).topLeft()), text->characterRect(i).size());
            ASSERT_GT(box.width(), 2) << i;
            if (box.left() < 0 || box.right() >= f.edit->width()) continue;  // scrolled out of view
            ++seen;
            // The edit's own hit test: the left quarter of the box is before
            // the character's middle, the right quarter after it.
            const int quarter = box.width() / 4;
            EXPECT_EQ(f.edit->cursorPositionAt(QPoint(box.left() + quarter, box.center().y())), i) << i;
            EXPECT_EQ(f.edit->cursorPositionAt(QPoint(box.right() - quarter, box.center().y())), i + 1) << i;
            EXPECT_TRUE(f.edit->rect().contains(QPoint(box.center().x(), box.top()))) << i;
            EXPECT_TRUE(f.edit->rect().contains(QPoint(box.center().x(), box.bottom()))) << i;
        }
        EXPECT_GT(seen, 2);
    }
}
