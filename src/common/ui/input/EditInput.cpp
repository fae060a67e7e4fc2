#include "common/ui/input/EditInput.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <vector>

#include "common/text/Text.h"

namespace qv {

namespace {

// An edit's cap and paste form. As its validator it sees every change the
// user makes (typed keys, pastes, drops, input methods); the program's own
// setText leaves the edit unmodified and is never judged: its longer text
// stays whole, can be shortened, and may be typed back up to its length.
class EditRules final : public QValidator {
public:
    explicit EditRules(QLineEdit* edit) : QValidator(edit), edit_(edit) {}

    // A second rule on the same field adds to the first: the smaller cap
    // holds, and its paste form applies after the first's.
    void add(int cap, PasteForm form) {
        if (cap > 0) cap_ = cap_ > 0 ? std::min<qsizetype>(cap_, cap) : cap;
        allowed_ = std::max<qsizetype>(cap_, edit_->text().size());
        if (form) forms_.push_back(form);
    }

    // The line edit asks with its text already changed.
    State validate(QString& input, int&) const override {
        if (cap_ <= 0) return Acceptable;
        if (!edit_->isModified()) {
            allowed_ = std::max<qsizetype>(cap_, input.size());
            return Acceptable;
        }
        return input.size() > allowed_ ? Invalid : Acceptable;
    }

    // The characters that may take the place of `replaced` ones of the text.
    qsizetype room(qsizetype replaced) const {
        if (cap_ <= 0) return std::numeric_limits<qsizetype>::max();
        return std::max<qsizetype>(allowed_ - (edit_->text().size() - replaced), 0);
    }
    QString pasteForm(QString text) const {
        for (PasteForm form : forms_) text = form(text);
        return text;
    }

private:
    QLineEdit* edit_;
    qsizetype cap_ = 0;
    std::vector<PasteForm> forms_;
    mutable qsizetype allowed_ = 0;
};

EditRules* rulesOf(const QLineEdit* edit) {
    return edit ? const_cast<EditRules*>(dynamic_cast<const EditRules*>(edit->validator())) : nullptr;
}

// What screen readers, magnifiers and automation tools see of a line edit:
// its text, caret, selection and character boxes as the edit shows them.
// Qt's own interface writes a tool's text with setText, past the cap and the
// paste form, wiping the undo history; here a tool's edit is the user's own.
class EditAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        QString said = t == QAccessible::Value ? edit()->displayText() : QString();
        if (said.isEmpty()) said = QAccessibleWidget::text(t);
        if (said.isEmpty() && t == QAccessible::Description) said = edit()->placeholderText();
        return said;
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
        const Qt::ContextMenuPolicy menu = edit()->contextMenuPolicy();
        st.hasPopup = menu != Qt::NoContextMenu && menu != Qt::PreventContextMenu;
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
    // A line edit has one font and colour throughout: no attribute runs.
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    QRect characterRect(int offset) const override;
    void scrollToSubstring(int start, int end) override {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }

    // Editing: the tool's text goes in as a paste does, undoable.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        QLineEdit* e = edit();
        if (e->isReadOnly()) return;
        const int size = int(e->text().size());
        start = std::clamp(start, 0, size);
        end = std::clamp(end, start, size);
        e->setSelection(start, end - start);
        InsertWhole(e, text);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(object()); }
};

// The box of a shown character as the edit itself places it. The widths come
// from laying out the shown text as the edit does; where the text starts
// (alignment, margins, frame, scrolling) from the edit's own hit test, which
// passes from one caret place to the next in the middle of each character.
QRect EditAccessible::characterRect(int offset) const {
    QLineEdit* e = edit();
    const QString shown = e->displayText();
    if (offset < 0 || offset >= shown.size()) return {};
    QTextLayout layout(shown, e->font());
    QTextOption option = layout.textOption();
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal from = line.cursorToX(offset);
    const qreal to = line.cursorToX(offset + 1);
    if (to <= from) return {};

    const int reach = int(line.naturalTextWidth()) + e->width() + 1;
    int low = -reach;
    int high = reach;
    while (low < high) {  // the first x whose nearest caret place is past the character's start
        const int mid = low + (high - low) / 2;
        if (e->cursorPositionAt(QPoint(mid, e->height() / 2)) > offset) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    const qreal origin = low - (from + to) / 2;

    // Vertically, the text stands in the edit's contents as the edit paints it.
    QStyleOptionFrame frame;
    frame.initFrom(e);
    frame.rect = e->contentsRect();
    frame.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, e) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect area =
        e->style()->subElementRect(QStyle::SE_LineEditContents, &frame, e).marginsRemoved(e->textMargins());
    const int height = QFontMetrics(e->font()).height();
    constexpr int kVerticalMargin = 1;  // the edit's own, above or below the text
    int top = area.top() + (area.height() - height + 1) / 2;
    if (e->alignment() & Qt::AlignTop) top = area.top() + kVerticalMargin;
    if (e->alignment() & Qt::AlignBottom) top = area.bottom() + 1 - height - kVerticalMargin;

    const QRect box(QPoint(qRound(origin + from), top), QPoint(qRound(origin + to) - 1, top + height - 1));
    return box.translated(e->mapToGlobal(QPoint(0, 0)));
}

// Ends the edit's current undo step, as its own paste does on both sides so
// that Undo takes back the paste alone: the edit does so whenever the caret
// moves, so the caret steps aside and back (the selection kept). An empty
// edit has nowhere to step: clearing it removes nothing and ends the step
// all the same, or a paste after emptying the field would be undone
// together with the emptying.
void endUndoStep(QLineEdit* edit) {
    const int size = int(edit->text().size());
    if (size == 0) {
        edit->clear();
        return;
    }
    const int caret = edit->cursorPosition();
    const int start = edit->selectionStart();
    const int length = int(edit->selectedText().size());
    edit->setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    if (length > 0) {
        edit->setSelection(caret == start ? start + length : start, caret == start ? -length : length);
    } else {
        edit->setCursorPosition(caret);
    }
}

const char* const kRuledProperty = "qvRuledField";

// The edit of a field the program's rules govern: marked itself, or the edit
// an editable combo box marked before it turned editable made for itself.
bool isRuled(const QLineEdit* edit) {
    if (edit->property(kRuledProperty).toBool()) return true;
    const QWidget* parent = edit->parentWidget();
    return qobject_cast<const QComboBox*>(parent) && parent->property(kRuledProperty).toBool();
}

QAccessibleInterface* editAccessible(const QString& className, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (className != QLatin1String("QLineEdit") || !edit || !isRuled(edit)) return nullptr;
    return new EditAccessible(edit);
}

}  // namespace

void AddEditInput(QLineEdit* edit, int cap, PasteForm form) {
    if (!edit) return;
    EditRules* rules = rulesOf(edit);
    if (!rules) {
        rules = new EditRules(edit);
        edit->setValidator(rules);
    }
    rules->add(cap, form);
}

QString FittingText(const QLineEdit* edit, QString text, qsizetype replaced) {
    // What the field will show, before the cap counts it: no invisible marks
    // to push a code's last character out, letters composed.
    text = VisibleText(text);
    // One line: what a line edit would make of line breaks.
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const EditRules* rules = rulesOf(edit);
    if (!rules) return text;
    text = rules->pasteForm(text);
    const qsizetype room = rules->room(replaced);
    // Blanks and control characters round the text go before they take the
    // room of its own characters (a number copied with a blank each side,
    // often a no-break space from a web page or a spreadsheet).
    if (text.size() > room) text = TrimBlanks(text);
    return text.left(room);
}

void InsertWhole(QLineEdit* edit, const QString& text) {
    if (!edit || edit->isReadOnly()) return;
    const QString fitting = FittingText(edit, text, edit->selectedText().size());
    if (fitting.isEmpty() && !edit->hasSelectedText()) return;
    endUndoStep(edit);
    edit->insert(fitting);
    endUndoStep(edit);
}

void MarkRuledField(QWidget* field) {
    if (!field) return;
    UseEditAccessible();
    field->setProperty(kRuledProperty, true);
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field)) edit = combo->lineEdit();
    if (!edit) return;
    edit->setProperty(kRuledProperty, true);
    // An edit marked late has answered through Qt's interface (Qt makes one
    // at the edit's first show or change, screen reader or not): the
    // program's takes its place.
    QAccessibleInterface* answering = QAccessible::queryAccessibleInterface(edit);
    if (answering && !dynamic_cast<EditAccessible*>(answering)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(answering));
    }
}

QLineEdit* NewFieldEdit(QWidget* parent, const QString& objectName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    MarkRuledField(edit);
    return edit;
}

void UseEditAccessible() {
    // Qt asks the factory installed last first: installed once the
    // application (and with it Qt's own factory) exists.
    static const bool installed = (QAccessible::installFactory(editAccessible), true);
    Q_UNUSED(installed);
}

}  // namespace qv
