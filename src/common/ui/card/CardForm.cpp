/*
 * Describes a record card as data and builds its widgets from that description. The constructor
 * checks the field and box definitions and stops the program on any mistake. build then lays out
 * group boxes in columns, makes each field's control with its closing text and buttons, aligns
 * captions, and wires the Return order and typing rules through applyRules. After that, controls
 * are found by record field or by name, and the form reads and writes their texts, stores them
 * into a record, and runs save checks such as the amount rules. fields_ and controls_ run in
 * parallel, so index i of one matches index i of the other.
 */
#include "common/ui/card/CardForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "common/records/RecordLayout.h"
#include "common/text/Text.h"
#include "common/text/TextField.h"
#include "common/ui/input/EditInput.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/ImageButton.h"

namespace qv {

namespace {

// Only line edits and combo boxes get typing rules and a place in the Return chain.
bool takesTyping(CardControl c) { return c == CardControl::Edit || c == CardControl::Combo; }

// Index 0 gives prefix01, index 2 gives prefix03.
QString numbered(const char* prefix, int i) { return QString::fromLatin1(prefix) + QStringLiteral("0%1").arg(i + 1); }

// A button with no caption becomes a picture command button that shows its hint. Buttons without
// an onClick are not connected, and their names go into unconnected.
QAbstractButton* makeButton(const CardButton& b, QWidget* parent, QStringList& unconnected) {
    QAbstractButton* button;
    if (b.caption.isEmpty()) {
        // The import picture beside a picker's fields.
        button = CommandButton(parent, b.name, QStyle::SP_ArrowLeft, b.hint);
    } else {
        button = DialogButton(parent, b.name, b.caption);
        setHint(button, b.hint);
    }
    // Several buttons share a caption ("Controlla"): name them by what they do.
    button->setAccessibleName(b.accessibleName.isEmpty() ? b.hint : b.accessibleName);
    if (b.onClick) {
        QObject::connect(button, &QAbstractButton::clicked, button, b.onClick);
    } else {
        unconnected << b.name;
    }
    return button;
}

}  // namespace

QString InvalidValuesMessage(const QString& what) {
    return QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente ") + what +
           QStringLiteral(" prima di salvare la scheda.");
}

// Makes six hidden label fields for a card's attachments: lblFile01 to lblFile03 bound to fields
// file01 to file01+2, then lblDesc01 to lblDesc03 bound to desc01 to desc01+2. With file01 = 10,
// lblFile02 shows field 11.
std::vector<CardField> AttachmentFields(int file01, int desc01) {
    std::vector<CardField> out;
    for (int i = 0; i < 3; ++i) out.push_back({.name = numbered("lblFile", i), .field = file01 + i, .control = CardControl::Hidden});
    for (int i = 0; i < 3; ++i) out.push_back({.name = numbered("lblDesc", i), .field = desc01 + i, .control = CardControl::Hidden});
    return out;
}

CardForm::CardForm(const RecordLayout* layout, std::vector<CardBox> boxes, std::vector<CardField> fields,
                   int captionChars)
    : layout_(layout), boxes_(std::move(boxes)), fields_(std::move(fields)), captionChars_(captionChars) {
    // Every failed check ends the program through fail, so a wrong definition shows at the first
    // construction of the form.
    QStringList names;
    for (const CardField& f : fields_) {
        // Fields and beside-buttons share one set of names. A button may reuse neither a field's
        // name nor another button's.
        if (names.contains(f.name)) fail(QStringLiteral("two controls named %1").arg(f.name));
        names << f.name;
        for (const CardButton& b : f.beside) {
            if (names.contains(b.name)) fail(QStringLiteral("two controls named %1").arg(b.name));
            names << b.name;
        }
        // A bound field must lie in 0 to fieldCount-1. With no layout, any bound field fails.
        if (f.field != kNoField && (!layout_ || f.field < 0 || f.field >= layout_->fieldCount())) {
            fail(QStringLiteral("%1 names no field of the record").arg(f.name));
        }
        // Hidden fields need no box; every other field needs a valid box index.
        if (f.control != CardControl::Hidden && (f.box < 0 || f.box >= int(boxes_.size()))) {
            fail(QStringLiteral("%1 is in no box").arg(f.name));
        }
        // A Money field needs both a record field and an amountName, which amountRules and
        // amountFitRules use for their messages.
        if (f.rule == FieldRule::Money && (f.field == kNoField || f.amountName.isEmpty())) {
            fail(QStringLiteral("amount %1 needs its record field and its name for a refused save").arg(f.name));
        }
    }
}

void CardForm::fail(const QString& what) const { qFatal("card form: %s", qPrintable(what)); }

QWidget* CardForm::makeControl(const CardField& def, QWidget* parent) {
    QWidget* control = nullptr;
    switch (def.control) {
    case CardControl::Edit: {
        QLineEdit* edit = NewFieldEdit(parent, def.name);
        if (def.alignment) edit->setAlignment(def.alignment);
        control = edit;
        break;
    }
    case CardControl::Combo: {
        auto* combo = new QComboBox(parent);
        MarkRuledField(combo);  // before it makes its line edit
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Items come from def.items when given, and otherwise from the pick list named by
        // def.pick.
        combo->addItems(def.items.isEmpty() ? PickListValues(def.pick) : def.items);
        // Typing stays what the user types: inline completion would fight the
        // rules that rewrite the text on every key release.
        combo->setCompleter(nullptr);
        // Index -1 starts the combo blank instead of showing its first item.
        combo->setCurrentIndex(-1);
        if (def.alignment) combo->lineEdit()->setAlignment(def.alignment);
        control = combo;
        break;
    }
    case CardControl::Check:
        control = new QCheckBox(def.caption, parent);
        break;
    case CardControl::Label:
    case CardControl::Hidden: {
        auto* label = new QLabel(parent);
        if (def.alignment) label->setAlignment(def.alignment);
        if (def.control == CardControl::Hidden) label->hide();
        if (def.control == CardControl::Label) {
            // A value shown, not typed (a register's year): large and bold.
            QFont big = label->font();
            big.setBold(true);
            big.setPointSizeF(big.pointSizeF() * 1.4);
            label->setFont(big);
        }
        control = label;
        break;
    }
    }
    // The object name is the field's name; build indexes controls under it for named(). The
    // accessible name falls back to the caption, and nothing is set when both are empty.
    control->setObjectName(def.name);
    const QString name = def.accessibleName.isEmpty() ? def.caption : def.accessibleName;
    if (!name.isEmpty()) control->setAccessibleName(name);
    if (!def.hint.isEmpty()) setHint(control, def.hint);
    return control;
}

void CardForm::placeButtons(const CardField& def, QWidget* parent, FormRows& rows, QWidget* field) {
    // What follows a field on its row, in order: its closing text, then its buttons.
    QWidget* last = field;
    if (!def.after.isEmpty()) {
        auto* after = new QLabel(def.after, parent);
        // Each addBeside places the widget right after the previous one, so the row keeps
        // def.after first and then the buttons in definition order.
        rows.addBeside(last, after);
        last = after;
    }
    for (const CardButton& b : def.beside) {
        QAbstractButton* button = makeButton(b, parent, unconnected_);
        // Beside-buttons can also be reached by name through named() and button().
        byName_.insert(b.name, button);
        rows.addBeside(last, button);
        last = button;
    }
}

QWidget* CardForm::build(QWidget* host, QWidget* afterLast) {
    auto* area = new QWidget(host);
    // The area and every group box are named background and collected in backgrounds_.
    area->setObjectName(QStringLiteral("background"));
    backgrounds_ << area;
    auto* columns = new QHBoxLayout(area);
    columns->setContentsMargins(0, 0, 0, 0);
    int columnCount = 1;
    // The column count is one past the highest box column, and at least 1. Boxes in columns 0 and
    // 2 give three columns, with the middle one empty.
    for (const CardBox& b : boxes_) columnCount = std::max(columnCount, b.column + 1);
    std::vector<QVBoxLayout*> column;
    for (int i = 0; i < columnCount; ++i) {
        column.push_back(new QVBoxLayout);
        columns->addLayout(column.back(), 1);
    }
    std::vector<std::unique_ptr<FormRows>> rows;
    for (const CardBox& b : boxes_) {
        auto* box = new QGroupBox(b.title, area);
        box->setObjectName(QStringLiteral("background"));
        backgrounds_ << box;
        column[size_t(b.column)]->addWidget(box);
        groupBoxes_.push_back(box);
        // A box holds either fields, with its own FormRows, or buttons, with a null entry in rows.
        // rows therefore stays indexed by box.
        if (b.buttons.empty()) {
            rows.push_back(std::make_unique<FormRows>(box, captionChars_));
            continue;
        }
        rows.push_back(nullptr);
        auto* grid = new QGridLayout(box);
        int i = 0;
        for (const CardButton& button : b.buttons) {
            QAbstractButton* made = makeButton(button, box, unconnected_);
            byName_.insert(button.name, made);
            // Buttons fill the grid row by row. With buttonColumns 2, buttons 0 to 4 go to (0,0),
            // (0,1), (1,0), (1,1) and (2,0).
            grid->addWidget(made, i / b.buttonColumns, i % b.buttonColumns);
            ++i;
        }
    }
    // A trailing stretch keeps the boxes at the top of each column.
    for (QVBoxLayout* c : column) c->addStretch(1);

    // byField_ has one slot per record field, which stays null until a control is bound to it.
    byField_.assign(size_t(layout_ ? layout_->fieldCount() : 0), nullptr);
    for (const CardField& def : fields_) {
        const bool hidden = def.control == CardControl::Hidden;
        // Hidden controls belong to the host, outside any box or layout.
        QWidget* parent = hidden ? host : static_cast<QWidget*>(groupBoxes_[size_t(def.box)]);
        QWidget* control = makeControl(def, parent);
        controls_.push_back(control);
        byName_.insert(def.name, control);
        if (def.field != kNoField) {
            // A record field may be bound to only one control.
            if (byField_[size_t(def.field)]) fail(QStringLiteral("record field %1 shown twice").arg(def.field));
            byField_[size_t(def.field)] = control;
        }
        if (hidden) continue;
        FormRows* boxRows = rows[size_t(def.box)].get();
        // A visible field placed in a box of buttons stops the program.
        if (!boxRows) fail(QStringLiteral("%1 is in a box of buttons").arg(def.name));
        // A check box takes a row of its own and carries its caption itself, with no separate
        // caption label.
        if (def.control == CardControl::Check) {
            boxRows->addRow(control);
        } else {
            QLabel* caption = boxRows->addField(control, def.caption, def.place);
            // A combo box is read by its value, then by the label that names
            // it: the label speaks the field's own name.
            if (!def.accessibleName.isEmpty()) caption->setAccessibleName(def.accessibleName);
        }
        placeButtons(def, parent, *boxRows, control);
    }
    // finish runs once for each box of fields, after all its rows are in.
    for (auto& r : rows) {
        if (r) r->finish();
    }
    // The boxes of one column start their fields at one line.
    for (int c = 0; c < columnCount; ++c) {
        QList<FormRows*> inColumn;
        for (size_t i = 0; i < boxes_.size(); ++i) {
            if (boxes_[i].column == c && rows[i]) inColumn << rows[i].get();
        }
        FormRows::alignCaptions(inColumn);
    }
    // Rules come last, once every control exists, because each field's Return target is another
    // control.
    applyRules(afterLast);
    return area;
}

void CardForm::applyRules(QWidget* afterLast) {
    // The Return chain holds only typing fields. They are stably sorted by returnOrder, so equal
    // values keep their definition order.
    std::vector<size_t> order;
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (takesTyping(fields_[i].control)) order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return fields_[a].returnOrder < fields_[b].returnOrder; });
    chain_.clear();
    for (size_t i : order) chain_.push_back(controls_[i]);
    for (size_t k = 0; k < order.size(); ++k) {
        const CardField& def = fields_[order[k]];
        FieldSpec spec;
        spec.rule = def.rule;
        const bool last = k + 1 == order.size();
        // Return moves to the next field in the chain. The last field goes to afterLast when
        // given, and otherwise wraps to the first. With three typing fields and afterLast set, 0
        // goes to 1, 1 to 2 and 2 to afterLast.
        spec.returnTarget = last && afterLast ? afterLast : chain_[(k + 1) % chain_.size()];
        // kFieldWidth takes the record field's width as the maximum length; an unbound field then
        // gets 0.
        if (def.cap == kFieldWidth) {
            spec.maxLength = def.field != kNoField ? layout_->width(def.field) : 0;
        } else {
            spec.maxLength = def.cap;
        }
        spec.pick = def.pick;
        spec.trimOnLeave = def.trimOnLeave;
        spec.onLeave = def.onLeave;
        applyFieldRule(chain_[k], spec);
    }
}

QWidget* CardForm::control(int field) const {
    // A field out of range or not shown stops the program, so callers never receive null.
    if (field < 0 || size_t(field) >= byField_.size() || !byField_[size_t(field)]) {
        fail(QStringLiteral("no control shows record field %1").arg(field));
    }
    return byField_[size_t(field)];
}

namespace {
template <typename T>
T* as(QWidget* w, const char* kind) {
    auto* typed = qobject_cast<T*>(w);
    // A control of the wrong kind stops the program, naming the control and the kind that was
    // expected.
    if (!typed) qFatal("card form: %s is not a %s", qPrintable(w->objectName()), kind);
    return typed;
}
}  // namespace

QLineEdit* CardForm::edit(int field) const { return as<QLineEdit>(control(field), "line edit"); }
QComboBox* CardForm::combo(int field) const { return as<QComboBox>(control(field), "combo box"); }
QCheckBox* CardForm::check(int field) const { return as<QCheckBox>(control(field), "check box"); }
QLabel* CardForm::label(int field) const { return as<QLabel>(control(field), "label"); }

QWidget* CardForm::named(const QString& name) const {
    QWidget* w = byName_.value(name);
    if (!w) fail(QStringLiteral("no control named %1").arg(name));
    return w;
}

QAbstractButton* CardForm::button(const QString& name) const { return as<QAbstractButton>(named(name), "button"); }

QGroupBox* CardForm::box(int index) const {
    if (index < 0 || size_t(index) >= groupBoxes_.size()) fail(QStringLiteral("no box %1").arg(index));
    return groupBoxes_[size_t(index)];
}

QString CardForm::text(int field) const {
    QWidget* w = control(field);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    // Check boxes and other controls give an empty string here; values() reads their flags
    // instead.
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return {};
}

void CardForm::setText(int field, const QString& text) const {
    QWidget* w = control(field);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // setEditText changes the combo's text without choosing an item.
        combo->setEditText(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
    } else {
        // A check box, for one, takes no text, and this stops the program.
        fail(QStringLiteral("%1 takes no text").arg(w->objectName()));
    }
}

std::vector<CardBinding> CardForm::bindings() const {
    std::vector<CardBinding> out;
    for (size_t i = 0; i < fields_.size(); ++i) {
        // Only fields bound to a record field appear, in definition order, each paired with its
        // control.
        if (fields_[i].field != kNoField) out.push_back({controls_[i], fields_[i].field});
    }
    return out;
}

void CardForm::storeInto(RecordBuffer& record) const {
    for (const CardBinding& b : bindings()) StoreControl(b.control, record, b.field);
}

void CardForm::runLeaveRules() const {
    // Runs each typing field's leave rule in Return order, as if the user had left every field.
    for (QWidget* field : chain_) RunLeaveRule(field);
}

// Rules are checked in order, and the first failing one decides: its message is shown, its field
// takes the focus if it names one, and false is returned. An empty list passes.
bool CardForm::passes(QWidget* parent, const std::vector<CardRule>& rules) const {
    for (const CardRule& rule : rules) {
        if (!rule.fails()) continue;
        dialogs().message(parent, rule.kind, rule.text());
        if (rule.focus != kNoField) control(rule.focus)->setFocus();
        return false;
    }
    return true;
}

void CardForm::runFocusedLeaveRule() const {
    // An editable combo's focus is on its line edit.
    const QWidget* focus = QApplication::focusWidget();
    for (QWidget* field : chain_) {
        // Only the chain field that has the focus, or that contains the focused line edit, has its
        // leave rule run.
        if (focus && (field == focus || field->isAncestorOf(focus))) RunLeaveRule(field);
    }
}

// Takes a snapshot of each Money field's text, indexed like fields_. amountRules compares the
// current text with it, and with no snapshot those rules never fail.
void CardForm::rememberAmounts() const {
    amountsBefore_.assign(fields_.size(), QString());
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].rule == FieldRule::Money) amountsBefore_[i] = text(fields_[i].field);
    }
}

std::vector<CardRule> CardForm::amountRules() const {
    std::vector<CardRule> rules;
    for (size_t i = 0; i < fields_.size(); ++i) {
        const CardField& f = fields_[i];
        if (f.rule != FieldRule::Money) continue;
        // Leaving the field shows "0,00" for a text that is not a number; a
        // save that did so would store zero for an amount the user gave.
        auto turned = [this, i, field = f.field] {
            // With no snapshot taken there is nothing to compare, so the rule passes.
            if (i >= amountsBefore_.size()) return false;
            const QString before = amountsBefore_[i];
            // The rule fails only when the remembered text was not blank, was not accepted by
            // ParseFieldNumber, and has changed since. For example, "12a" turned into "0,00"
            // fails, while a blank or a parsable amount passes.
            if (TrimBlanks(before).isEmpty() || ParseFieldNumber(before) || text(field) == before) return false;
            // The user's text is put back before passes shows the message, so the field shows what
            // was typed.
            setText(field, before);
            return true;
        };
        rules.push_back({turned, InvalidValuesMessage(f.amountName), f.field});
    }
    return rules;
}

std::vector<CardRule> CardForm::amountFitRules() const {
    std::vector<CardRule> rules;
    for (const CardField& f : fields_) {
        if (f.rule != FieldRule::Money) continue;
        // Fails when the trimmed amount is longer than its record field's width, such as nine
        // characters in a field eight wide.
        auto tooLong = [this, field = f.field] { return Trim(text(field)).size() > layout_->width(field); };
        rules.push_back({tooLong, InvalidValuesMessage(f.amountName), f.field});
    }
    return rules;
}

void CardForm::requireNames(const QStringList& names) const {
    // named() stops the program on an unknown name, so this checks a whole list of names at once.
    for (const QString& name : names) named(name);
}

CardValues CardForm::values(const QStringList& names) const {
    CardValues out;
    for (const QString& name : names) {
        QWidget* w = named(name);
        QString text;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            text = edit->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            text = combo->currentText();
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            // A flag prints as it is stored.
            text = box->isChecked() ? kFlagYes : kFlagNo;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Other buttons give their caption. A widget of any other kind leaves an empty text
            // under its name.
            text = button->text();
        }
        out.insert(name, text);
    }
    return out;
}

}  // namespace qv
