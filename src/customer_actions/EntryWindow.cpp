/*
 * Builds and runs the one entry dialog that the calls, sales and schedule windows share. The
 * constructor puts the yearly head's date and time fields, the configured fields and two hidden
 * labels into one CardForm, then adds the instruction, the heading and the two buttons. The opener
 * calls fillFrom with the customer's record, then opened just before showing. "Applica e chiudi"
 * runs the check groups in a fixed order and appends one record. It then writes the file path and
 * the record number into the hidden labels, which file() and position() read back. The free
 * helpers build the head messages and the customer part shared by calls and sales.
 */
#include "customer_actions/EntryWindow.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/Clock.h"
#include "common/records/CustomerRecord.h"
#include "common/records/RecordFile.h"
#include "common/records/YearlyRecordHead.h"
#include "common/text/Text.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/window/ArchiveGuard.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/TabOrder.h"
#include "common/ui/window/WindowLook.h"

namespace qv {

namespace {
const QString kNoTime = QStringLiteral("00");
}  // namespace

// The head is built before the form, but its accessor reads form_ only when it is called, so the
// head must not call it until form_ is set a few steps below.
EntryWindow::EntryWindow(EntryWindowConfig config, QWidget* parent) : QDialog(parent), config_(std::move(config)) {
    TabInReadingOrder(this);
    setObjectName(config_.objectName);
    setWindowTitle(config_.caption);
    setFixedWindowLook(this, QSize(730, 633));

    head_ = std::make_unique<YearlyHead>(
        YearlyHeadSpec{.names = {"txtGiorno", "txtMese", "lblAnno", "lblData", "txtOreApp", "txtMinutiApp", "lblOra"},
                       .dateBox = 0,
                       .timeBox = 0,
                       .dayCaption = QStringLiteral("Data:"),
                       .monthCaption = QString(),
                       .hoursCaption = QStringLiteral("Ora:"),
                       .minutesCaption = QStringLiteral(":"),
                       .pickRule = FieldRule::LockedPick,
                       .yearTyped = true},
        [this]() -> const CardForm& { return *form_; });
    // The form's field order is the head's fields, then the configured ones, then the two hidden
    // labels, which carry the year file's path and the appended record's number.
    std::vector<CardField> fields = head_->fields();
    fields.insert(fields.end(), config_.fields.begin(), config_.fields.end());
    fields.push_back({.name = "lblFile", .control = CardControl::Hidden});
    fields.push_back({.name = "lblPosizione", .control = CardControl::Hidden});
    // The configured layout must not be null: append dereferences it for every save.
    form_ = std::make_unique<CardForm>(config_.layout, config_.boxes, std::move(fields));

    auto* root = new QVBoxLayout(this);
    auto* lblIstruzioni = new QLabel(config_.instruction, this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setStyleSheet(QStringLiteral("color: crimson;"));
    lblIstruzioni->setWordWrap(true);
    root->addWidget(lblIstruzioni);
    auto* lblScadenzario = new QLabel(config_.heading, this);
    lblScadenzario->setObjectName(QStringLiteral("lblScadenzario"));
    QFont big = lblScadenzario->font();
    big.setBold(true);
    // The heading is 1.6 times the label's default size, for example 9 pt becomes 14.4 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    lblScadenzario->setFont(big);
    root->addWidget(lblScadenzario);
    // Stretch 1 gives the form all the height the fixed 730 by 633 window leaves over.
    root->addWidget(form_->build(this), 1);
    QPushButton* btnAnnulla = DialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    QPushButton* btnChiudi = DialogButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Applica e chiudi"));
    AddButtonRow(root, {btnAnnulla, btnChiudi});
    connect(btnAnnulla, &QPushButton::clicked, this, &EntryWindow::btnAnnullaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &EntryWindow::btnChiudiClick);

    // The hours and minutes show "00" until the show puts the time.
    form_->setText(yearly::Ore, kNoTime);
    form_->setText(yearly::Minuti, kNoTime);
    // The design texts come after the "00" so that a configuration can override any of them, for
    // example the sales amount "0,00" or the schedule's notice "1".
    for (const auto& [field, text] : config_.designTexts) form_->setText(field, text);
}

EntryWindow::~EntryWindow() = default;

// The year comes from the clock's current date, not from the customer; each fromCustomer pair
// copies one customer field into one window field.
void EntryWindow::fillFrom(const RecordBuffer& customer) {
    form_->setText(yearly::Anno, YearText(clock().now().date()));
    for (const CustomerFill& f : config_.fromCustomer) form_->setText(f.field, customer.text(f.customerField));
}

void EntryWindow::opened() {
    if (config_.datedNow) head_->showNow();
    // Every configuration shown sets firstField, and control is expected to find it.
    if (config_.firstField != kNoField) form_->control(config_.firstField)->setFocus();
    centreOnScreen(this);
}

// Looks the control up by object name and casts it to QLabel. It is only called with the two
// hidden names the constructor adds.
QLabel* EntryWindow::hidden(const char* name) const {
    return qobject_cast<QLabel*>(form_->named(QString::fromLatin1(name)));
}

QString EntryWindow::file() const { return hidden("lblFile")->text(); }

QString EntryWindow::position() const { return hidden("lblPosizione")->text(); }

// Each rule holds a test that returns true when the field fails, its message and the field it
// concerns. The lambdas read the form when the check runs, not when the list is built. The order
// is the year, then the head's checks worded by headMessages, then the required fields in the
// configuration's order.
std::vector<CardRule> EntryWindow::fieldChecks() const {
    // The year first: four digits, as every yearly file's name has.
    std::vector<CardRule> rules = {
        {[this] { return !IsYearText(form_->text(yearly::Anno)); }, kEntryYearMessage, yearly::Anno}};
    for (CardRule& rule : head_->fieldChecks(config_.headMessages)) rules.push_back(std::move(rule));
    for (const RequiredField& r : config_.required) {
        // Trimmed, so a field of spaces only counts as empty.
        rules.push_back({[this, field = r.field] { return Trim(form_->text(field)).isEmpty(); }, r.message, r.field});
    }
    return rules;
}

// Each passes call stops the save at the first group that fails, and the window stays open with
// what the user typed.
void EntryWindow::btnChiudiClick() {
    form_->rememberAmounts();
    head_->beforeSave();
    // Before the other checks, so that a refused amount is back as typed.
    if (!form_->passes(this, form_->amountRules())) return;
    if (!form_->passes(this, fieldChecks())) return;
    // Filled after the field checks and before the date and fit checks, so the fit rules see
    // "0,00" and not an empty text. For example, a sale with a blank Importo is stored as "0,00".
    if (config_.amountField != kNoField && Trim(form_->text(config_.amountField)).isEmpty()) {
        form_->setText(config_.amountField, kNoAmount);
    }
    if (!form_->passes(this, head_->dateChecks())) return;
    if (!form_->passes(this, form_->amountFitRules())) return;
    // On failure the message has already been shown and the window stays open.
    if (!append()) return;
    // Said only now: the record is whole on the disk.
    showInformation(this, config_.savedMessage);
    // Closes through done directly, since reject does nothing.
    done(Accepted);
}

// Returns guardArchive's result. The year is already a four-digit text here, because fieldChecks
// ran first.
bool EntryWindow::append() {
    return guardArchive(this, MessageKind::Error, [this] {
        const QString path = YearlyFilePath(form_->text(yearly::Anno), config_.reg);
        // The path is written before the file work, so after a failed append file() already holds
        // it while position() keeps its old text.
        hidden("lblFile")->setText(path);
        RecordBuffer record(*config_.layout);
        form_->storeInto(record);
        // Runs after storeInto, so it can set fields that no control fills.
        if (config_.completeRecord) config_.completeRecord(record);
        RecordFile file(path, *config_.layout);
        const qint64 number = file.append(record);
        file.close();
        // Written only after append and close have both returned inside the guard.
        hidden("lblPosizione")->setText(QString::number(number));
    });
}

void EntryWindow::btnAnnullaClick() { done(Rejected); }

void EntryWindow::reject() {}

// Returns the seven messages in this order: day empty, day not two digits, month, hour, minutes
// empty, hour not two digits, minutes short. For example, of "della chiamata" gives "... indicare
// il giorno della chiamata.".
YearlyHeadMessages EntryHeadMessages(const QString& of, const QString& hourOf, const QString& minutesEmpty,
                                     const QString& minutesShort) {
    const QString must = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    const QString twoDigits = QStringLiteral(" usando due cifre.");
    return {must + QStringLiteral("il giorno ") + of + QLatin1Char('.'),
            must + QStringLiteral("il giorno ") + of + twoDigits,
            must + QStringLiteral("il mese ") + of + QLatin1Char('.'),
            must + QStringLiteral("l'ora ") + hourOf + QLatin1Char('.'),
            must + minutesEmpty,
            must + QStringLiteral("l'ora ") + hourOf + twoDigits,
            must + minutesShort};
}

// Six fields go in the customer box, operator and notes in the other box. The e-mail is trimmed
// when the user leaves it.
std::vector<CardField> CustomerPart(const CustomerPartFields& f, int customerBox, int otherBox) {
    return {
        {.name = "txtCliente", .caption = "Cliente:", .field = f.cliente, .box = customerBox},
        {.name = "txtCodFisc", .caption = "C.F.", .field = f.codFisc, .rule = FieldRule::Code, .box = customerBox,
         .place = {18}},
        {.name = "txtZona", .caption = "Zona:", .field = f.zona, .box = customerBox},
        {.name = "txtTelCel", .caption = "Cel.", .field = f.telCel, .box = customerBox, .place = {20}},
        {.name = "txtRecapito", .caption = "Recapito:", .field = f.recapito, .box = customerBox},
        {.name = "txtEmail", .caption = "E-mail:", .field = f.email, .rule = FieldRule::EMail, .box = customerBox,
         .trimOnLeave = true},
        {.name = "txtOperatore", .caption = "Operatore:", .field = f.operatore, .box = otherBox},
        {.name = "txtNote", .caption = "Note:", .field = f.note, .box = otherBox},
    };
}

// Operator and notes have no pair here, so the card leaves them empty.
std::vector<CustomerFill> CustomerPartFills(const CustomerPartFields& f) {
    using namespace customer;
    return {{f.cliente, Cliente}, {f.codFisc, CodFisc}, {f.zona, Zona},
            {f.telCel, TelCel},   {f.email, Email},     {f.recapito, Recapito}};
}

}  // namespace qv
