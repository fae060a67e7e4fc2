#include "common/ui/FieldRules.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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

// The typing cap. A validator sees every way text arrives by the keyboard
// (typed keys, Ctrl+V, input methods); it refuses only growth past the cap, so
// a longer text set by code stays whole and can still be shortened.
class CapValidator final : public QValidator {
public:
    CapValidator(QLineEdit* edit, int cap) : QValidator(edit), cap_(cap), length_(edit->text().size()) {
        // The line edit asks with its text already changed, so remember the
        // length of the last accepted text (code's or the user's).
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { length_ = text.size(); });
    }
    State validate(QString& input, int&) const override {
        const bool grows = input.size() > length_;
        return grows && input.size() > cap_ ? Invalid : Acceptable;
    }

private:
    int cap_;
    qsizetype length_;
};

class FieldRuleFilter final : public QObject {
public:
    FieldRuleFilter(QWidget* field, FieldSpec spec) : QObject(field), field_(field), spec_(std::move(spec)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(*static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu:
            return contextMenu(*static_cast<QContextMenuEvent*>(event));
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
    // A paste longer than the room left inserts what fits; the cap alone
    // would refuse it whole, silently. Digits-only and pick-list fields keep
    // refusing pasted keys.
    bool pastesClipped() const { return spec_.maxLength > 0 && !isNumericRule(spec_.rule) && !isPickRule(spec_.rule); }

    void clippedPaste() {
        QLineEdit* edit = editOf(field_);
        if (!edit) return;
        QString text = QGuiApplication::clipboard()->text();
        // One line: what a line edit would make of line breaks.
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        const qsizetype room = spec_.maxLength - (edit->text().size() - edit->selectedText().size());
        if (room <= 0 && edit->selectedText().isEmpty()) return;
        edit->insert(text.left(std::max<qsizetype>(room, 0)));
    }

    bool contextMenu(const QContextMenuEvent& event) {
        auto* edit = qobject_cast<QLineEdit*>(field_);
        if (!edit || !pastesClipped()) return false;
        QMenu* menu = edit->createStandardContextMenu();
        if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            paste->disconnect();
            connect(paste, &QAction::triggered, this, [this] { clippedPaste(); });
        }
        menu->exec(event.globalPos());
        delete menu;
        return true;
    }

    bool keyPress(const QKeyEvent& event) {
        const int key = event.key();
        if (event.matches(QKeySequence::Paste) && pastesClipped()) {
            clippedPaste();
            return true;
        }
        if (isReturn(key)) {
            if (spec_.onReturn) {
                spec_.onReturn();
            } else if (spec_.returnTarget) {
                spec_.returnTarget->setFocus(Qt::OtherFocusReason);
            }
            return true;  // never reaches a dialog's default button
        }
        switch (spec_.rule) {
        case FieldRule::Digits:
        case FieldRule::WholeNumber:
            return !FilterNumericKeys(event, false);
        case FieldRule::Money:
        case FieldRule::Decimal:
            return !FilterNumericKeys(event, true);
        case FieldRule::LockedPick:
            return true;
        case FieldRule::DateTimePick:
            if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
                rewrite(field_, QString());
                return true;
            }
            return !(key == Qt::Key_Left || key == Qt::Key_Right);
        default:
            return false;
        }
    }

    void keyRelease() {
        switch (spec_.rule) {
        case FieldRule::Code:
            rewrite(field_, TrimUpper(textOf(field_)));
            break;
        case FieldRule::UpperCase:
            rewrite(field_, UpperAscii(textOf(field_)));
            break;
        case FieldRule::EMail:
            rewrite(field_, Trim(textOf(field_)));
            break;
        default:
            break;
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
        if (event->type() == QEvent::Enter && panInfo_) {
            const QVariant hint = watched->property(kHintProperty);
            panInfo_->setText(hint.isValid() ? hint.toString() : QString());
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
        if (QWidget* frame = makeFrame(field)) field->setProperty(kFrameProperty, QVariant::fromValue<QObject*>(frame));
    }
    if (isNumericRule(spec.rule) || isPickRule(spec.rule)) {
        // Input methods and composed text bypass the key filter.
        field->setAttribute(Qt::WA_InputMethodEnabled, false);
        if (QLineEdit* edit = editOf(field)) edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    if (spec.maxLength > 0) {
        if (QLineEdit* edit = editOf(field)) edit->setValidator(new CapValidator(edit, spec.maxLength));
    }
    auto* filter = new FieldRuleFilter(field, spec);
    field->installEventFilter(filter);
    filter->placeFrame();
}

void RunLeaveRule(QWidget* field) {
    if (!field) return;
    for (QObject* child : field->children()) {
        if (auto* filter = dynamic_cast<FieldRuleFilter*>(child)) filter->normalise();
    }
}

QWidget* highlightFrame(const QWidget* field) {
    if (!field) return nullptr;
    return qobject_cast<QWidget*>(field->property(kFrameProperty).value<QObject*>());
}

bool FilterNumericKeys(const QKeyEvent& event, bool allowComma) {
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        break;
    }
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
    if (control) control->setProperty(kHintProperty, hint);
}

void installStatusHints(QWidget* window, QLabel* panInfo, const QList<QWidget*>& backgrounds) {
    if (!window) return;
    auto* filter = new HintFilter(window, panInfo);
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (w->property(kHintProperty).isValid()) w->installEventFilter(filter);
    }
    for (QWidget* w : backgrounds) {
        if (w) w->installEventFilter(filter);  // no hint: clears the line
    }
}

}  // namespace qv
