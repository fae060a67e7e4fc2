#include "common/ui/FieldRules.h"

#include <QAccessibleWidget>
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
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QValidator>
#include <QWidget>
#include <algorithm>

#include "common/Months.h"
#include "common/Numbers.h"
#include "common/Text.h"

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

// The typing cap. A validator sees every way the user changes the text
// (typed keys, pastes, drops, input methods). The program's own setText
// (loading, hand-backs, normalisers) leaves the edit unmodified and is never
// judged: its longer text stays whole, can be shortened, and may be typed
// back up to its length, never past it.
class CapValidator final : public QValidator {
public:
    CapValidator(QLineEdit* edit, int cap)
        : QValidator(edit), edit_(edit), cap_(cap), allowed_(std::max<qsizetype>(cap, edit->text().size())) {}

    // The line edit asks with its text already changed.
    State validate(QString& input, int&) const override {
        if (!edit_->isModified()) {
            allowed_ = std::max<qsizetype>(cap_, input.size());
            return Acceptable;
        }
        return input.size() > allowed_ ? Invalid : Acceptable;
    }

    // The characters that may take the place of `replaced` ones of the text.
    qsizetype room(qsizetype replaced) const {
        return std::max<qsizetype>(allowed_ - (edit_->text().size() - replaced), 0);
    }

private:
    QLineEdit* edit_;
    qsizetype cap_;
    mutable qsizetype allowed_;
};

const CapValidator* capOf(const QLineEdit* edit) {
    return edit ? dynamic_cast<const CapValidator*>(edit->validator()) : nullptr;
}

// What screen readers and automation tools see of a capped line edit. Qt's
// own interface writes inserted or replaced text with setText, past any cap
// and validator, so capped fields answer with this one: the same text, caret
// and selection, and text put in by a tool holds to the cap as a paste does.
class CappedEditAccessible final : public QAccessibleWidget,
                                   public QAccessibleTextInterface,
                                   public QAccessibleEditableTextInterface {
public:
    explicit CappedEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        const QString shown = t == QAccessible::Value ? edit()->displayText() : QString();
        return shown.isEmpty() ? QAccessibleWidget::text(t) : shown;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) {
            replaceText(0, int(edit()->text().size()), text);
        } else {
            QAccessibleWidget::setText(t, text);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.editable = true;
        st.readOnly = edit()->isReadOnly();
        st.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        st.selectableText = true;
        return st;
    }

    // Text: what the edit shows, its caret and its one selection.
    QString text(int start, int end) const override {
        return start > end ? QString() : edit()->displayText().mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->displayText().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = *start + int(edit()->selectedText().size());
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) edit()->setSelection(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, type, start, end);
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    // Measured from the caret, whose place already counts the scrolling.
    QRect characterRect(int offset) const override {
        const QString shown = edit()->displayText();
        if (offset < 0 || offset >= shown.size()) return {};
        const QFontMetrics metrics(edit()->font());
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretX = caret.center().x();
        const int x = caretX + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
        const QRect r(x, caret.top(), metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return r.translated(edit()->mapToGlobal(QPoint(0, 0)));
    }
    void scrollToSubstring(int start, int end) override {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }

    // Editing: the new text takes what room the cap leaves, as a paste does.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        QString now = edit()->text();
        start = std::clamp(start, 0, int(now.size()));
        end = std::clamp(end, start, int(now.size()));
        const qsizetype room = capOf(edit())->room(end - start);
        edit()->setText(now.replace(start, end - start, text.left(room)));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(object()); }
};

QAccessibleInterface* cappedEditAccessible(const QString& className, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (className != QLatin1String("QLineEdit") || !capOf(edit)) return nullptr;
    return new CappedEditAccessible(edit);
}

// Qt resolves (and keeps) an edit's interface at its first accessibility
// event, even with no screen reader running: one made before the cap was
// installed (a name or a text set first) is replaced by the capped one.
void useCappedAccessible(QLineEdit* edit) {
    static const bool installed = (QAccessible::installFactory(cappedEditAccessible), true);
    Q_UNUSED(installed);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
    if (iface && !dynamic_cast<CappedEditAccessible*>(iface)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        QAccessible::queryAccessibleInterface(edit);
    }
}

class FieldRuleFilter final : public QObject {
public:
    FieldRuleFilter(QWidget* field, FieldSpec spec) : QObject(field), field_(field), spec_(std::move(spec)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != field_) {
            // A combo's own edit: only the routes that reach it directly.
            if (event->type() == QEvent::ContextMenu) return contextMenu(*static_cast<QContextMenuEvent*>(event));
            if (event->type() == QEvent::Drop) return drop(*static_cast<QDropEvent*>(event));
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(*static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu:
            return contextMenu(*static_cast<QContextMenuEvent*>(event));
        case QEvent::Drop:
            return drop(*static_cast<QDropEvent*>(event));
        case QEvent::KeyRelease:
            keyRelease();
            return false;
        case QEvent::FocusIn:
            if (QWidget* frame = highlightFrame(field_)) frame->show();
            return false;
        case QEvent::FocusOut:
            // Opening a combo's drop-down is not leaving the field.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) leave();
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
    // Both pastes of a capped field, the keys' and the menu's: a text longer
    // than the room left inserts what fits, where the cap alone would refuse
    // it whole, silently. Key rules never judge a paste: the normalisers and
    // the save checks catch what it brings in.
    void paste() {
        QLineEdit* edit = editOf(field_);
        if (!edit || edit->isReadOnly()) return;
        const CapValidator* cap = capOf(edit);
        QString text = QGuiApplication::clipboard()->text();
        // One line: what a line edit would make of line breaks.
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const qsizetype fits = cap ? cap->room(edit->selectedText().size()) : text.size();
        if (text.size() <= fits) {
            edit->paste();
        } else if (fits > 0 || edit->hasSelectedText()) {
            edit->insert(text.left(fits));
        }
    }

    bool contextMenu(const QContextMenuEvent& event) {
        QLineEdit* edit = editOf(field_);
        if (!edit || (spec_.maxLength <= 0 && !rewritesOnRelease())) return false;
        QMenu* menu = edit->createStandardContextMenu();
        const auto reconnect = [menu, this](const char* caption, std::function<void()> work) {
            if (QAction* action = StandardEditAction(*menu, caption)) {
                action->disconnect();
                connect(action, &QAction::triggered, this, std::move(work));
            }
        };
        if (spec_.maxLength > 0) reconnect("&Paste", [this] { paste(); });
        if (rewritesOnRelease()) {
            reconnect("&Undo", [this] { stepHistory(true); });
            reconnect("&Redo", [this] { stepHistory(false); });
        }
        menu->exec(event.globalPos());
        delete menu;
        return true;
    }

    // A dropped text from elsewhere that would pass the cap is dropped cut to
    // what fits, as a paste is; the line edit does the rest of the drop.
    bool drop(QDropEvent& event) {
        QLineEdit* edit = editOf(field_);
        const CapValidator* cap = capOf(edit);
        if (!cap || event.source() == edit || !event.mimeData()->hasText()) return false;
        const QString text = event.mimeData()->text();
        const qsizetype fits = cap->room(0);  // a drop replaces no selection
        if (text.size() <= fits || fits == 0) return false;  // nothing fits: the cap refuses it
        QMimeData cut;
        cut.setText(text.left(fits));
        QDropEvent fitting(event.position(), event.possibleActions(), &cut, event.buttons(), event.modifiers());
        QCoreApplication::sendEvent(edit, &fitting);
        event.setDropAction(fitting.dropAction());
        event.setAccepted(fitting.isAccepted());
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
        if (event.matches(QKeySequence::Paste) && spec_.maxLength > 0) {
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
        switch (spec_.rule) {
        case FieldRule::Code: return TrimUpper(text);
        case FieldRule::UpperCase: return UpperAscii(text);
        case FieldRule::EMail: return Trim(text);
        default: return text;
        }
    }
    bool rewritesOnRelease() const {
        return spec_.rule == FieldRule::Code || spec_.rule == FieldRule::UpperCase || spec_.rule == FieldRule::EMail;
    }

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

    void leave() {
        if (QWidget* frame = highlightFrame(field_)) frame->hide();
        normalise();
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
            rewrite(field_, TrimUpper(text));
            break;
        case FieldRule::EMail:
            if (spec_.trimOnLeave) rewrite(field_, Trim(text));
            break;
        case FieldRule::Code:
            if (spec_.trimOnLeave) rewrite(field_, TrimUpper(text));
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
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("eff") + suffix);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setFocusPolicy(Qt::NoFocus);
    // Yellow fill; the border fades from yellow to white.
    frame->setStyleSheet(QStringLiteral(
        "QFrame { background: #ffff00; border: 3px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 #ffff00, stop:1 #ffffff); border-radius: 3px; }"));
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
    if (spec.maxLength > 0 && edit) {
        edit->setValidator(new CapValidator(edit, spec.maxLength));
        useCappedAccessible(edit);
    }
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
    const QString typed = event.text();
    if (typed.isEmpty()) return false;
    // Ctrl and Ctrl+Shift make shortcuts; Ctrl+Alt (AltGr) still types.
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    const QChar c = typed.at(0);
    return c.isPrint() || c.isHighSurrogate() || c.category() == QChar::Other_Format ||
           c.category() == QChar::Other_PrivateUse;
}

bool FilterNumericKeys(const QKeyEvent& event, bool allowComma) {
    if (!TypesCharacter(event)) return true;
    const QString typed = event.text();
    if (typed.size() != 1) return false;
    const QChar c = typed.at(0);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    return allowComma && c == QLatin1Char(',');
}

QString FormatMoneyText(const QString& text) {
    const QString zero = QStringLiteral("0,00");
    if (Trim(text).isEmpty()) return zero;
    const std::optional<double> value = ParseNumber(text);
    if (!value) return zero;
    return CompleteAmount(FormatNumber(Rounder(*value, 4)));
}

QString FormatQuantityText(const QString& text) {
    const QString zero = QStringLiteral("0");
    if (Trim(text).isEmpty()) return zero;
    const std::optional<double> value = ParseNumber(text);
    if (!value) return zero;
    const QString out = FormatNumber(Rounder(*value, 0));
    const QString trimmed = Trim(out);
    if (trimmed.startsWith(QLatin1Char(',')) || trimmed.endsWith(QLatin1Char(','))) return zero;
    return out;
}

QString FormatDecimalText(const QString& text) {
    if (text.isEmpty()) return text;
    const std::optional<double> value = ParseNumber(text);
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
