#include "common/ui/input/FieldRules.h"

#include "common/ui/input/EditInput.h"
#include "common/ui/input/HighlightFrame.h"
#include "common/ui/input/XSelection.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QValidator>
#include <QWidget>
#include <algorithm>

#include "common/text/Months.h"
#include "common/text/Numbers.h"
#include "common/text/Text.h"

namespace qv {

namespace {

const char* const kHintProperty = "qvHint";
const char* const kFrameProperty = "qvHighlightFrame";

bool isReturn(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool isNumericRule(FieldRule rule) {
    return rule == FieldRule::Digits || rule == FieldRule::Money || rule == FieldRule::WholeNumber ||
           rule == FieldRule::Decimal;
}

bool isPickRule(FieldRule rule) { return rule == FieldRule::LockedPick || rule == FieldRule::DateTimePick; }

QLineEdit* editOf(QWidget* field) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit;
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
    return nullptr;
}

QString textOf(QWidget* field) {
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit->text();
    return {};
}

// Replaces the text only when it changes, keeping the caret where it was.
void rewrite(QWidget* field, const QString& text) {
    if (textOf(field) == text) return;
    QLineEdit* edit = editOf(field);
    const int caret = edit ? edit->cursorPosition() : 0;
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
        combo->setEditText(text);
    } else if (edit) {
        edit->setText(text);
    }
    if (edit) edit->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

// Replaces the text as the user's own editing would: only the span that
// differs is selected and typed over, so the change joins the undo history
// (setText wipes it) and the caret keeps its place in the text.
void retype(QWidget* field, const QString& text) {
    QLineEdit* edit = editOf(field);
    if (!edit) return;
    const QString old = edit->text();
    if (old == text) return;
    qsizetype head = 0;
    while (head < old.size() && head < text.size() && old.at(head) == text.at(head)) ++head;
    qsizetype tail = 0;
    while (tail < old.size() - head && tail < text.size() - head &&
           old.at(old.size() - 1 - tail) == text.at(text.size() - 1 - tail)) {
        ++tail;
    }
    const qsizetype caret = edit->cursorPosition();
    const qsizetype replaced = text.size() - head - tail;
    qsizetype after = caret;
    if (caret >= old.size() - tail) {
        after = caret + text.size() - old.size();
    } else if (caret > head) {
        after = head + replaced;
    }
    edit->setSelection(int(head), int(old.size() - head - tail));
    edit->insert(text.mid(head, replaced));
    edit->setCursorPosition(int(after));
}

// A code as the field keeps it: blanks of any kind round it dropped, then
// upper-cased.
QString codeForm(const QString& text) { return UpperAscii(TrimBlanks(text)); }

// The field's key-release rule: what it makes of the text after each key;
// none leaves the text as it is.
PasteForm releaseFormOf(FieldRule rule) {
    switch (rule) {
    case FieldRule::Code: return codeForm;
    case FieldRule::UpperCase: return UpperAscii;
    case FieldRule::EMail: return TrimBlanks;
    default: return nullptr;
    }
}

// The text a paste brings in: as the key-release rule leaves it, and a
// number without the blanks round it, which no key could have typed there
// and which the record would keep (it trims only codes 32 and below); no
// rule leaves it as it comes.
PasteForm pasteFormOf(FieldRule rule) {
    if (isNumericRule(rule)) return TrimBlanks;
    return releaseFormOf(rule);
}

class FieldRuleFilter final : public QObject {
public:
    FieldRuleFilter(QWidget* field, FieldSpec spec) : QObject(field), field_(field), spec_(std::move(spec)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The ways text comes in whole reach a combo's own edit directly.
        switch (event->type()) {
        case QEvent::ContextMenu:
            return contextMenu(*static_cast<QContextMenuEvent*>(event));
        case QEvent::Drop:
            return drop(*static_cast<QDropEvent*>(event));
        case QEvent::MouseButtonRelease:
            return middleClick(*static_cast<QMouseEvent*>(event));
        default:
            break;
        }
        if (watched != field_) return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
            keyRelease();
            return false;
        case QEvent::FocusIn:
            if (QWidget* frame = highlightFrame(field_)) frame->show();
            return false;
        case QEvent::FocusOut:
            leave(static_cast<QFocusEvent*>(event)->reason());
            return false;
        case QEvent::Wheel:
            // Pick lists change only by picking.
            return isPickRule(spec_.rule);
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            placeFrame();
            return false;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

    void placeFrame() {
        QWidget* frame = highlightFrame(field_);
        if (!frame) return;
        frame->setGeometry(field_->geometry().adjusted(-4, -4, 4, 4));
        frame->stackUnder(field_);
        if (!field_->isVisible()) frame->hide();
    }

private:
    // Fields take pastes themselves: the text as the field will show it (no
    // invisible format characters, composed), in its paste form, then what
    // fits the room left, where the line edit would cut it first or the cap
    // would refuse it whole, silently. Key rules never judge a paste: the
    // normalisers and the save checks catch what it brings.
    void paste(const QString& text) {
        if (QLineEdit* edit = editOf(field_)) InsertWhole(edit, text);
    }
    void paste() { paste(QGuiApplication::clipboard()->text()); }

    // The X selection's paste, as the line edit's own: at the clicked place.
    bool middleClick(const QMouseEvent& event) {
        QLineEdit* edit = editOf(field_);
        if (!edit || event.button() != Qt::MiddleButton || edit->isReadOnly() ||
            !xSelection().available() || !edit->rect().contains(event.position().toPoint())) {
            return false;
        }
        edit->deselect();
        paste(xSelection().text());
        return true;
    }

    bool contextMenu(const QContextMenuEvent& event) {
        QLineEdit* edit = editOf(field_);
        if (!edit) return false;
        QMenu* menu = edit->createStandardContextMenu();
        const auto reconnect = [menu, this](const char* caption, std::function<void()> work) {
            if (QAction* action = StandardEditAction(*menu, caption)) {
                action->disconnect();
                connect(action, &QAction::triggered, this, std::move(work));
            }
        };
        reconnect("&Paste", [this] { paste(); });
        if (rewritesOnRelease()) {
            reconnect("&Undo", [this] { stepHistory(true); });
            reconnect("&Redo", [this] { stepHistory(false); });
        }
        menu->exec(event.globalPos());
        delete menu;
        return true;
    }

    // A text dropped from elsewhere is dropped as a paste goes in; the line
    // edit does the rest of the drop.
    bool drop(QDropEvent& event) {
        QLineEdit* edit = editOf(field_);
        if (!edit || event.source() == edit || !event.mimeData()->hasText()) return false;
        const QString text = event.mimeData()->text();
        const QString fitting = FittingText(edit, text, 0);  // a drop replaces no selection
        if (fitting == text) return false;
        if (fitting.isEmpty()) {  // nothing fits: refused
            event.ignore();
            return true;
        }
        QMimeData cut;
        cut.setText(fitting);
        QDropEvent fitted(event.position(), event.possibleActions(), &cut, event.buttons(), event.modifiers());
        QCoreApplication::sendEvent(edit, &fitted);
        event.setDropAction(fitted.dropAction());
        event.setAccepted(fitted.isAccepted());
        return true;
    }

    bool keyPress(const QKeyEvent& event) {
        const int key = event.key();
        afterHistoryStep_ = false;
        if (isReturn(key)) {
            if (spec_.onReturn) {
                spec_.onReturn();
            } else if (spec_.returnTarget) {
                spec_.returnTarget->setFocus(Qt::OtherFocusReason);
            }
            return true;  // never reaches a dialog's default button
        }
        if (event.matches(QKeySequence::Paste)) {
            paste();
            return true;
        }
        if (rewritesOnRelease() && (event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo))) {
            stepHistory(event.matches(QKeySequence::Undo));
            afterHistoryStep_ = true;
            return true;
        }
        switch (spec_.rule) {
        case FieldRule::Digits:
        case FieldRule::WholeNumber:
            return !FilterNumericKeys(event, false);
        case FieldRule::Money:
        case FieldRule::Decimal:
            return !FilterNumericKeys(event, true);
        case FieldRule::LockedPick:
            return TypesCharacter(event);
        case FieldRule::DateTimePick:
            if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
                rewrite(field_, QString());
                return true;
            }
            return TypesCharacter(event);
        default:
            return false;
        }
    }

    // The text as the key-release rule leaves it; the text itself for rules
    // without one.
    QString releaseForm(const QString& text) const {
        const PasteForm form = releaseFormOf(spec_.rule);
        return form ? form(text) : text;
    }
    bool rewritesOnRelease() const { return releaseFormOf(spec_.rule) != nullptr; }

    void keyRelease() {
        // The text an undo brings back is left as it is, or redo would be lost.
        if (!afterHistoryStep_) retype(field_, releaseForm(textOf(field_)));
    }

    // Undo and redo step over the texts the key-release rule had not yet
    // rewritten (a paste as it came in), so each press lands on a text the
    // field showed.
    void stepHistory(bool back) {
        QLineEdit* edit = editOf(field_);
        if (!edit) return;
        const QString before = edit->text();
        while (back ? edit->isUndoAvailable() : edit->isRedoAvailable()) {
            back ? edit->undo() : edit->redo();
            if (edit->text() != before && releaseForm(edit->text()) == edit->text()) break;
        }
    }

    void leave(Qt::FocusReason reason) {
        // Opening a combo's drop-down is not leaving the field.
        if (reason == Qt::PopupFocusReason) return;
        if (QWidget* frame = highlightFrame(field_)) frame->hide();
        // Nor is a box or another window taking the activation: the focus
        // comes back here, and a save's warning must not turn the amount it
        // has just put back into "0,00".
        if (reason != Qt::ActiveWindowFocusReason) normalise();
    }

public:
    // The rule's work on leaving, without the highlight.
    void normalise() {
        const QString text = textOf(field_);
        switch (spec_.rule) {
        case FieldRule::Money:
            rewrite(field_, FormatMoneyText(text));
            break;
        case FieldRule::WholeNumber:
            rewrite(field_, FormatQuantityText(text));
            break;
        case FieldRule::Decimal:
            rewrite(field_, FormatDecimalText(text));
            break;
        case FieldRule::Province:
            rewrite(field_, codeForm(text));
            break;
        case FieldRule::EMail:
            if (spec_.trimOnLeave) rewrite(field_, TrimBlanks(text));
            break;
        case FieldRule::Code:
            if (spec_.trimOnLeave) rewrite(field_, codeForm(text));
            break;
        default:
            break;
        }
        if (spec_.pick != PickList::None) rewrite(field_, ValidatePickList(textOf(field_), spec_.pick));
        if (spec_.onLeave) spec_.onLeave();
    }

private:
    QWidget* field_;
    FieldSpec spec_;
    bool afterHistoryStep_ = false;  // the last key pressed was undo or redo
};

QWidget* makeFrame(QWidget* field) {
    QWidget* parent = field->parentWidget();
    if (!parent) return nullptr;
    QString suffix = field->objectName();
    // "effAnno" for txtAnno, and for a year typed in a box named lblAnno too.
    if (suffix.startsWith(QLatin1String("txt")) || suffix.startsWith(QLatin1String("lbl"))) suffix = suffix.mid(3);
    auto* frame = new HighlightFrame(parent);
    frame->setObjectName(QStringLiteral("eff") + suffix);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->hide();
    return frame;
}

QStringList twoDigits(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) out << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

class HintFilter final : public QObject {
public:
    HintFilter(QObject* parent, QLabel* panInfo) : QObject(parent), panInfo_(panInfo) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!panInfo_) return QObject::eventFilter(watched, event);
        const QVariant hint = watched->property(kHintProperty);
        if (event->type() == QEvent::Enter) {
            panInfo_->setText(hint.isValid() ? hint.toString() : QString());
        } else if (event->type() == QEvent::MouseMove && !hint.isValid()) {
            // Back from a control onto the box or form that holds it, no Enter
            // comes (the mouse never left the box): a move over the background
            // itself, not over one of its controls, clears the line.
            auto* background = static_cast<QWidget*>(watched);
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (!background->childAt(at)) panInfo_->clear();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QLabel> panInfo_;
};

}  // namespace

void applyFieldRule(QWidget* field, const FieldSpec& spec) {
    if (!field) return;
    MarkRuledField(field);
    if (spec.highlight && !highlightFrame(field)) {
        if (QWidget* frame = makeFrame(field)) {
            field->setProperty(kFrameProperty, QVariant::fromValue<QObject*>(frame));
            // The frame is the field's sibling and may go first when their
            // window is destroyed; the field's last focus-out must not reach it.
            QObject::connect(frame, &QObject::destroyed, field,
                             [field] { field->setProperty(kFrameProperty, QVariant()); });
        }
    }
    if (isNumericRule(spec.rule) || isPickRule(spec.rule)) {
        // Input methods and composed text bypass the key filter.
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
        if (QLineEdit* edit = editOf(field)) edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    QLineEdit* edit = editOf(field);
    if (edit && (spec.maxLength > 0 || pasteFormOf(spec.rule))) AddEditInput(edit, spec.maxLength, pasteFormOf(spec.rule));
    auto* filter = new FieldRuleFilter(field, spec);
    field->installEventFilter(filter);
    if (edit && edit != field) edit->installEventFilter(filter);
    filter->placeFrame();
}

void RunLeaveRule(QWidget* field) {
    if (!field) return;
    for (QObject* child : field->children()) {
        if (auto* filter = dynamic_cast<FieldRuleFilter*>(child)) filter->normalise();
    }
}

QAction* StandardEditAction(const QMenu& menu, const char* caption) {
    const QString wanted = QLineEdit::tr(caption);
    for (QAction* action : menu.actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == wanted) return action;
    }
    return nullptr;
}

QWidget* highlightFrame(const QWidget* field) {
    if (!field) return nullptr;
    return qobject_cast<QWidget*>(field->property(kFrameProperty).value<QObject*>());
}

bool TypesCharacter(const QKeyEvent& event) {
    // The line edit's own test, on the event's full modifiers: Ctrl or
    // Ctrl+Shift alone make a shortcut, any other flag with them (the keypad's,
    // AltGr's Alt) lets the character be typed.
    const QString typed = event.text();
    if (typed.isEmpty()) return false;
    const QChar c = typed.at(0);
    if (c.category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && typed.size() > 1 && typed.at(1).isLowSurrogate());
}

bool FilterNumericKeys(const QKeyEvent& event, bool allowComma) {
    if (!TypesCharacter(event)) return true;
    const QString typed = event.text();
    if (typed.size() != 1) return false;
    const QChar c = typed.at(0);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    return allowComma && c == QLatin1Char(',');
}

std::optional<double> ParseFieldNumber(const QString& text) { return ParseNumber(TrimBlanks(text)); }

QString FormatMoneyText(const QString& text) {
    const QString zero = QStringLiteral("0,00");
    if (TrimBlanks(text).isEmpty()) return zero;
    const std::optional<double> value = ParseFieldNumber(text);
    if (!value) return zero;
    return CompleteAmount(FormatNumber(Rounder(*value, 4)));
}

QString FormatQuantityText(const QString& text) {
    const QString zero = QStringLiteral("0");
    if (TrimBlanks(text).isEmpty()) return zero;
    const std::optional<double> value = ParseFieldNumber(text);
    if (!value) return zero;
    const QString out = FormatNumber(Rounder(*value, 0));
    const QString trimmed = Trim(out);
    if (trimmed.startsWith(QLatin1Char(',')) || trimmed.endsWith(QLatin1Char(','))) return zero;
    return out;
}

QString FormatDecimalText(const QString& text) {
    if (text.isEmpty()) return text;
    const std::optional<double> value = ParseFieldNumber(text);
    return value ? FormatNumber(Rounder(*value, 4)) : QStringLiteral("0");
}

const QStringList& PickListValues(PickList list) {
    static const QStringList none;
    static const QStringList days = twoDigits(1, 31);
    static const QStringList hours = twoDigits(0, 23);
    static const QStringList minutes = twoDigits(0, 59);
    static const QStringList lowerMonths = [] {
        QStringList out;
        for (const QString& m : MonthNames()) out << LowerAscii(m);
        return out;
    }();
    switch (list) {
    case PickList::Day: return days;
    case PickList::Month: return MonthNames();
    case PickList::Hour: return hours;
    case PickList::Minute: return minutes;
    case PickList::MonthAnyCase: return lowerMonths;
    case PickList::None: break;
    }
    return none;
}

QString ValidatePickList(const QString& text, PickList list) {
    if (list == PickList::None) return text;
    QString key = Trim(text);
    if (list == PickList::MonthAnyCase) key = LowerAscii(key);
    return PickListValues(list).contains(key) ? text : QString();
}

void setHint(QWidget* control, const QString& hint) {
    if (!control) return;
    control->setProperty(kHintProperty, hint);
    // What the mouse reads on the status line, a screen reader hears on focus.
    if (control->inherits("QAbstractButton")) control->setAccessibleDescription(hint);
}

void installStatusHints(QWidget* window, QLabel* panInfo, const QList<QWidget*>& backgrounds) {
    if (!window) return;
    auto* filter = new HintFilter(window, panInfo);
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (w->property(kHintProperty).isValid()) w->installEventFilter(filter);
    }
    for (QWidget* w : backgrounds) {
        if (!w) continue;
        w->installEventFilter(filter);  // no hint: clears the line
        w->setMouseTracking(true);      // moves with no button pressed reach it
    }
}

}  // namespace qv
