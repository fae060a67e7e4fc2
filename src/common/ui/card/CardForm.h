#pragma once
// A card's form, declared once as a table: every control of the card (its
// name, caption, the record field it shows, its key rule, its place on the
// form, the buttons beside it), from which the controls, their input rules,
// the Return chain, the hints and the record bindings are all made. The
// register cards (CardWindow) and the customer-action entry windows build
// their forms with it; a window keeps only its own handlers.
//
//   form = new CardForm(window, &kStaffLayout, {{" Dati anagrafici "}, {" Contratto ", 1}}, {
//       {.name = "txtCognome", .caption = "Cognome:", .field = staff::Cognome},
//       {.name = "txtProvNasc", .caption = "Prov.", .field = staff::ProvNasc, .control = CardControl::Combo,
//        .rule = FieldRule::Code, .place = {3, true}, .items = ProvinceCodes()},
//       {.name = "txtCodFisc", ..., .beside = {{"btnCodFisc", "Controlla", kHint, [this] { ... }}}},
//   });
//
// Looking a control up by a name or a field the table does not hold is a
// programming error: it stops the program at once (at start-up, where the
// windows are built), never a blank on a printed page.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "common/reports/ReportCard.h"
#include "common/ui/card/RegisterCard.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/input/FormRows.h"
#include "common/ui/window/Dialogs.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace qv {

class RecordBuffer;
class RecordLayout;

// A control that shows no record field (a search box, a year, a button).
constexpr int kNoField = -1;
// The typing cap of a field that is the width of its record field.
constexpr int kFieldWidth = -1;

enum class CardControl {
    Edit,    // QLineEdit
    Combo,   // editable QComboBox: provinces, pick lists
    Check,   // QCheckBox: a yes/no flag; its caption is the box's own text
    Label,   // a visible QLabel the user does not type in (a year)
    Hidden,  // a hidden QLabel keeping a value (attachments, derived texts)
};

// A button beside a field: a check, the e-mail, a picker's import picture.
struct CardButton {
    QString name;     // "btnCodFisc", "impCliente"
    QString caption;  // a push button's caption; empty: a picture
    QString hint;     // the status line's text and, unless given, the accessible name
    std::function<void()> onClick;
    QString accessibleName = {};
};

struct CardField {
    QString name;         // the control's object name, as the window descriptions give it
    QString caption = {};  // the label before it (check boxes: their own text)
    int field = kNoField;  // the record field it shows and stores
    CardControl control = CardControl::Edit;
    FieldRule rule = FieldRule::Plain;
    int box = 0;            // the group box it sits in
    FieldPlace place = {};  // width in characters, or beside the field before it
    int cap = kFieldWidth;  // typing cap; kFieldWidth: the record field's width; 0: none
    PickList pick = PickList::None;  // values that survive leaving the field
    QStringList items = {};          // a combo's drop-down (a pick list's values when empty)
    QString after = {};              // a text right after the field ("%", "pezzi rimasti.")
    QString hint = {};               // the status line's text over the control
    bool trimOnLeave = false;        // e-mail fields that are trimmed on leaving too
    Qt::Alignment alignment = {};    // amounts: right-aligned
    std::function<void()> onLeave = {};  // extra work on leaving, after the rule's own
    std::vector<CardButton> beside = {};
    // Return walks the typed fields in table order, stably sorted by this;
    // from the last it goes back to the first.
    int returnOrder = 0;
    // Money fields: what a save's "valori non validi" warning asks to correct
    // when the amount is refused ("l'importo", "il costo e la giacenza").
    QString amountName = {};
    // What a screen reader names the field by, where the caption does not
    // say it (none, or one two fields share: "Prov."); empty: the caption.
    QString accessibleName = {};
};

// A group box of the form and the column it stands in. A box may hold
// buttons instead of fields, laid out in a grid.
struct CardBox {
    QString title;
    int column = 0;
    std::vector<CardButton> buttons = {};
    int buttonColumns = 3;
};

// A save check declared by field: when `fails` answers true, `message` (or,
// when given, what `messageNow` says at that moment: a date that names
// itself) is shown in a box of `kind` and the focus goes to `focus`
// (kNoField: stays).
struct CardRule {
    std::function<bool()> fails;
    QString message;
    int focus = kNoField;
    MessageKind kind = MessageKind::Warning;
    std::function<QString()> messageNow = {};

    QString text() const { return messageNow ? messageNow() : message; }
};

// A save's warning about numbers it cannot store, naming what to correct:
// "Attenzione: valori non validi." and "Inserire correttamente " + what +
// " prima di salvare la scheda.".
QString InvalidValuesMessage(const QString& what);

// The six hidden attachment labels lblFile01..03 and lblDesc01..03, over the
// record fields file01.. and desc01.. (three each, in a row).
std::vector<CardField> AttachmentFields(int file01, int desc01);

class CardForm {
public:
    // The table is checked here: names are unique, a bound field's index is
    // in the layout.
    CardForm(const RecordLayout* layout, std::vector<CardBox> boxes, std::vector<CardField> fields,
             int captionChars = kCaptionWrapChars);
    CardForm(const CardForm&) = delete;
    CardForm& operator=(const CardForm&) = delete;

    // Builds the controls on host and returns the area holding the boxes,
    // columns side by side. Fields keep their height; the room left stays
    // under them. Return in the last field goes back to the first, or to
    // afterLast when given (an entry window's action button).
    QWidget* build(QWidget* host, QWidget* afterLast = nullptr);

    const std::vector<CardField>& fields() const { return fields_; }
    const RecordLayout* layout() const { return layout_; }

    // The control of a record field; stops the program when none shows it.
    QWidget* control(int field) const;
    QLineEdit* edit(int field) const;
    QComboBox* combo(int field) const;
    QCheckBox* check(int field) const;
    QLabel* label(int field) const;
    // Any control or button of the table by its name; stops the program when
    // the table has no such name.
    QWidget* named(const QString& name) const;
    QAbstractButton* button(const QString& name) const;
    QGroupBox* box(int index) const;

    // The text a control shows (a check box: its "Sì"/"No" is not a text,
    // empty), and setting it as a load would.
    QString text(int field) const;
    void setText(int field, const QString& text) const;

    // The record bindings, every bound control once.
    std::vector<CardBinding> bindings() const;
    // Every bound control's value into its field, as a save stores them.
    void storeInto(RecordBuffer& record) const;
    // The typed fields in Return order.
    const std::vector<QWidget*>& returnChain() const { return chain_; }
    // Every field's rule for leaving it, as a save needs them first.
    void runLeaveRules() const;
    // Only the rule of the field that has the focus: the one being typed in,
    // which a click on a picture does not leave.
    void runFocusedLeaveRule() const;

    // The money fields at a save. rememberAmounts() keeps their texts before
    // the save runs the rules for leaving them; amountRules() then refuse a
    // text that was not a number and that those rules rewrote (to "0,00"),
    // putting the text back; amountFitRules() refuse an amount, as the save
    // would store it, longer than its record field, which would be stored cut.
    // Each names the field's amountName in InvalidValuesMessage.
    void rememberAmounts() const;
    std::vector<CardRule> amountRules() const;
    std::vector<CardRule> amountFitRules() const;

    // The shown texts of these controls, for a printed page (a check box:
    // "Sì" or "No", as its flag is stored). Every name must be in the table
    // (checked when the window is built: requireNames).
    CardValues values(const QStringList& names) const;
    void requireNames(const QStringList& names) const;

    // The buttons of the table made without an action.
    const QStringList& unconnected() const { return unconnected_; }

    // Runs the rules in order; the first that fails shows its box on parent
    // and takes the focus. True when every rule passes. (Register cards run
    // their checks through the register card; a window with a form of its
    // own, such as an entry dialog, runs them here.)
    bool passes(QWidget* parent, const std::vector<CardRule>& rules) const;

    // The widgets over which the status line clears.
    QList<QWidget*> backgrounds() const { return backgrounds_; }

private:
    QWidget* makeControl(const CardField& def, QWidget* parent);
    void placeButtons(const CardField& def, QWidget* parent, FormRows& rows, QWidget* field);
    void applyRules(QWidget* afterLast);
    [[noreturn]] void fail(const QString& what) const;

    const RecordLayout* layout_;
    std::vector<CardBox> boxes_;
    std::vector<CardField> fields_;
    int captionChars_;
    std::vector<QWidget*> controls_;          // per table row
    std::vector<QWidget*> byField_;           // per record field
    std::vector<QGroupBox*> groupBoxes_;
    std::vector<QWidget*> chain_;
    QHash<QString, QWidget*> byName_;
    mutable std::vector<QString> amountsBefore_;  // per table row, as rememberAmounts found them
    QList<QWidget*> backgrounds_;
    QStringList unconnected_;
};

}  // namespace qv
