#pragma once
// Field input rules shared by every window. A window only declares, field by
// field, its rule and its Return target; the behaviour lives here.
//
//   applyFieldRule(ui.txtCap, {.rule = FieldRule::Digits, .returnTarget = ui.txtCitta, .maxLength = 5});
//
// Fields are QLineEdit or editable QComboBox. Key codes written as numbers in
// the window descriptions (13, 8, 46, 37, 39) mean Return, Backspace, Delete,
// Left and Right.
//
// Key rules judge only keys that type a character (TypesCharacter): Tab,
// Shift+Tab, the arrows, Home, End, Backspace, Delete, their Shift forms and
// the editing shortcuts (Ctrl+A, C, X, V, Z) keep their usual meaning in every
// field. A paste is never judged by a key rule: it takes the field's
// key-release form (trimmed, upper-cased; a number field's paste loses the
// blanks round it) and then the typing cap, which holds on every way into the
// field (keys, both pastes, drops, input methods, accessibility; see
// EditInput.h). Trimming here drops blanks of every kind (TrimBlanks).
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QWidget;

namespace qv {

enum class FieldRule {
    Plain,         // Return moves the focus; other keys pass
    Digits,        // types only 0-9
    Money,         // as Digits plus ","; FormatMoneyText on leaving
    WholeNumber,   // as Digits; FormatQuantityText on leaving
    Decimal,       // as Money while typing; FormatDecimalText on leaving
    LockedPick,    // types nothing; values come from the drop-down
    DateTimePick,  // as LockedPick; Backspace/Delete empty the whole text
    Code,          // on key release: trimmed and upper-cased
    UpperCase,     // on key release: upper-cased, not trimmed
    EMail,         // on key release: trimmed
    Province,      // on leaving: trimmed and upper-cased
};

enum class PickList { None, Day, Month, Hour, Minute, MonthAnyCase };

struct FieldSpec {
    FieldRule rule = FieldRule::Plain;
    // Where Return moves the focus; nullptr leaves the focus where it is.
    QWidget* returnTarget = nullptr;
    // Typing cap (characters); 0 for none. It holds for keys, pastes, drops,
    // input methods and accessibility; text set by code is never cut.
    int maxLength = 0;
    // Pick lists clear, on leaving, a text that is not one of these values.
    PickList pick = PickList::None;
    // E-mail and code fields whose window asks for it: their key-release rule
    // (trimmed; trimmed and upper-cased) runs again on leaving, so a value
    // picked from a drop-down or pasted is normalised too.
    bool trimOnLeave = false;
    // Replaces the focus move on Return (the login runs OK instead).
    std::function<void()> onReturn;
    // Runs after the rule's own work on leaving the field.
    std::function<void()> onLeave;
    // False for the few dialogs whose fields show no highlight frame.
    bool highlight = true;
};

// Installs the rule on a field. A highlight frame named "eff" + the field's
// name without "txt" (or "lbl") is created behind the field when the field has a parent
// (and FieldSpec::highlight asks for one).
void applyFieldRule(QWidget* field, const FieldSpec& spec);

// Runs the field's rule for leaving it (money, whole numbers, pick lists,
// e-mail, provinces and the field's own onLeave), as if the focus had just
// left it; the highlight is not touched. A save runs it on every field first,
// since clicking a picture takes no focus from the field being typed in.
void RunLeaveRule(QWidget* field);

// An action of a line edit's standard context menu by the line edit's own
// caption for it ("&Paste", "&Undo"), shortcut text aside: Qt 6.4 names none.
QAction* StandardEditAction(const QMenu& menu, const char* caption);

// The frame of a field (nullptr when it has none). Shown while the field has
// the focus.
QWidget* highlightFrame(const QWidget* field);

// True for a key that a line edit would type as a character, judged as the
// line edit judges it, on all the key's modifiers: Ctrl or Ctrl+Shift alone
// make a shortcut; with the keypad's flag they still type.
bool TypesCharacter(const QKeyEvent& event);

// Key filter of digits-only and money fields: true when the key passes, that
// is when it types a digit (or, with allowComma, ",") or types nothing at all.
// Return is not handled here (the caller moves the focus).
bool FilterNumericKeys(const QKeyEvent& event, bool allowComma);

// A number as a field holds it: our own number text with blanks of any kind
// round it (TrimBlanks), as a number copied from a web page comes.
std::optional<double> ParseFieldNumber(const QString& text);

// Normalisers run on leaving a money or whole-number field.
QString FormatMoneyText(const QString& text);
QString FormatQuantityText(const QString& text);
// A quantity that may have decimals (the article picker's): an empty text
// stays empty; any other is rounded to four decimals and written in its shortest
// form, with no ",00"; a text that is not a number becomes "0".
QString FormatDecimalText(const QString& text);

// The values of a pick list, in order.
const QStringList& PickListValues(PickList list);
// The text unchanged when its trimmed form is one of the list's values, else
// the empty text.
QString ValidatePickList(const QString& text, PickList list);

// Status-line hints: moving the mouse over a control with a hint shows it in
// panInfo; moving over one of the window's background widgets clears it.
void setHint(QWidget* control, const QString& hint);
void installStatusHints(QWidget* window, QLabel* panInfo, const QList<QWidget*>& backgrounds);

// Common hints.
inline const QString kHintGuida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
inline const QString kHintEsci = QStringLiteral("Esci da questo ambiente di lavoro.");

}  // namespace qv
