/*
 * The profit-summary filter window: a year, an optional customer tax code and article code, and an
 * interval of day and month inside that year. The constructor builds the fields through CardForm,
 * looks the widgets up by name, registers as the Riepilogo target of the customer and product
 * pickers, and publishes itself in frmMenuRiepCosti. btnVisualizzaClick checks the filters in a
 * fixed order, writing both dates and the sales file path into hidden labels, then runs a
 * TfrmRiepCosti modally. Closing only hides the window.
 */
#include "sales/MenuRiepCosti.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/Clock.h"
#include "common/records/CustomerRecord.h"
#include "common/records/ProductRecord.h"
#include "common/records/YearlyFile.h"
#include "common/records/YearlyHeadText.h"
#include "common/text/Dates.h"
#include "common/text/Months.h"
#include "common/text/Text.h"
#include "common/ui/card/CardForm.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Markers.h"
#include "common/ui/window/ModuleWindows.h"
#include "common/ui/window/TabOrder.h"
#include "sales/RiepCosti.h"

namespace qv {

// Set at the end of the constructor and cleared by the destructor only while it still points at
// that instance.
TfrmMenuRiepCosti* frmMenuRiepCosti = nullptr;

namespace {
// Box indices. Their order must match the CardBox list passed to CardForm: filters, start, end.
enum Box { FiltersBox, StartBox, EndBox };

// Builds the message for an interval end that is not a real date. end is "inizio" or "fine", to
// fit the sentence.
QString noSuchDate(const QString& date, const char* end) {
    return QStringLiteral("Attenzione: la data ") + Trim(date) + QStringLiteral(" di ") + QString::fromLatin1(end) +
           QStringLiteral(" intervallo non esiste.\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare "
                          "una data valida.");
}

// Names the empty pick, e.g. "giorno di fine", in the warning.
QString pickFromList(const char* what) {
    return QStringLiteral("Attenzione: indicare il ") + QString::fromLatin1(what) +
           QStringLiteral(" intervallo selezionandolo dall'elenco a cascata.");
}

// The day and month of one end of the interval, with the year beside them.
std::vector<CardField> intervalEnd(const char* day, const char* month, const char* year, int box) {
    // The day takes at most two digits. The month can only be picked from MonthNames, in any case.
    // The year is a label that copyYear fills, never typed.
    return {
        {.name = QString::fromLatin1(day), .caption = "Giorno:", .control = CardControl::Combo,
         .rule = FieldRule::Digits, .box = box, .place = {3}, .cap = 2, .pick = PickList::Day},
        {.name = QString::fromLatin1(month), .caption = "Mese:", .control = CardControl::Combo,
         .rule = FieldRule::LockedPick, .box = box, .place = {10, true}, .cap = 9, .pick = PickList::MonthAnyCase,
         .items = MonthNames()},
        {.name = QString::fromLatin1(year), .control = CardControl::Label, .box = box, .place = {5, true}},
    };
}
}  // namespace

TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget* parent) : QWidget(parent) {
    // Tab moves through the fields in reading order.
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("frmMenuRiepCosti"));
    setWindowTitle(kProfitCaption);
    resize(1016, 713);
    std::vector<CardField> fields = {
        {.name = "txtAnno", .caption = "Anno:", .rule = FieldRule::Digits, .box = FiltersBox, .place = {5}, .cap = 4},
        {.name = "txtCliente", .caption = "Codice fiscale cliente:", .rule = FieldRule::Code, .box = FiltersBox,
         .place = {18}, .cap = 16,
         .beside = {{"impCliente", "", "Importa il codice fiscale dall'archivio anagrafico dei clienti.",
                     [this] { impClienteClick(); }}}},
        {.name = "txtTarga", .caption = "Codice articolo:", .box = FiltersBox, .place = {30}, .cap = 30,
         .beside = {{"impArticolo", "", "Importa il codice articolo dall'archivio del magazzino.",
                     [this] { impArticoloClick(); }}}},
    };
    // Start and end fields are added after the filters, each set in its own box.
    for (auto& f : intervalEnd("txtGiornoInizio", "txtMeseInizio", "lblAnnoInizio", StartBox)) fields.push_back(f);
    for (auto& f : intervalEnd("txtGiornoFine", "txtMeseFine", "lblAnnoFine", EndBox)) fields.push_back(f);
    // Hidden labels keep the computed start date, end date and file path while the click handler
    // checks them.
    for (const char* hidden : {"lblDataInizio", "lblDataFine", "lblFile"}) {
        fields.push_back({.name = QString::fromLatin1(hidden), .control = CardControl::Hidden});
    }
    form_ = std::make_unique<CardForm>(nullptr,
                                       std::vector<CardBox>{{QStringLiteral(" Anno e filtri: ")},
                                                            {QStringLiteral(" Data inizio intervallo: ")},
                                                            {QStringLiteral(" Data fine intervallo: ")}},
                                       std::move(fields));

    auto* root = new QVBoxLayout(this);
    for (const char* line : {
             "E' possibile visualizzare il riepilogo dei profitti per intervallo di tempo in base alle vendite "
             "effettuate a un cliente e/o relative a un articolo.",
             "Compilare i campi sottostanti e premere il pulsante Visualizza riepilogo.",
             "Indicare l'anno solare di interesse, il codice fiscale del cliente e/o il codice articolo.",
             "Per ottenere il riepilogo di tutte le vendite effettuate, lasciare in bianco i campi di testo.",
             "Indicare l'intervallo di tempo relativo al periodo da riepilogare in base alla data della vendita.",
         }) {
        root->addWidget(WrappedText(this, QString::fromUtf8(line)));
    }
    // Both buttons exist before build because build makes btnVisualizza the last stop of Return.
    btnVisualizza = DialogButton(this, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza riepilogo"));
    btnEsci = DialogButton(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    // Return walks the fields and ends on the button, without pressing it.
    root->addWidget(form_->build(this, btnVisualizza));
    // A wait notice, shown while the summary loads.
    lblAttendere = new QLabel(QStringLiteral("Caricamento riepilogo in corso. Attendere..."), this);
    lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    // Its room is kept while hidden: the label appears as the button goes
    // down, and the button must not move away from under the pointer.
    QSizePolicy keepRoom = lblAttendere->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblAttendere->setSizePolicy(keepRoom);
    lblAttendere->hide();
    root->addWidget(lblAttendere);
    AddButtonRow(root, {btnVisualizza, btnEsci});
    root->addStretch(1);

    // qobject_cast gives null if a field was built as another kind of control, so each cast below
    // must match the field's CardControl.
    auto named = [this](const char* name) { return form_->named(QString::fromLatin1(name)); };
    txtAnno = qobject_cast<QLineEdit*>(named("txtAnno"));
    txtCliente = qobject_cast<QLineEdit*>(named("txtCliente"));
    impCliente = form_->button(QStringLiteral("impCliente"));
    txtTarga = qobject_cast<QLineEdit*>(named("txtTarga"));
    impArticolo = form_->button(QStringLiteral("impArticolo"));
    txtGiornoInizio = qobject_cast<QComboBox*>(named("txtGiornoInizio"));
    txtMeseInizio = qobject_cast<QComboBox*>(named("txtMeseInizio"));
    lblAnnoInizio = qobject_cast<QLabel*>(named("lblAnnoInizio"));
    txtGiornoFine = qobject_cast<QComboBox*>(named("txtGiornoFine"));
    txtMeseFine = qobject_cast<QComboBox*>(named("txtMeseFine"));
    lblAnnoFine = qobject_cast<QLabel*>(named("lblAnnoFine"));
    lblDataInizio = qobject_cast<QLabel*>(named("lblDataInizio"));
    lblDataFine = qobject_cast<QLabel*>(named("lblDataFine"));
    lblFile = qobject_cast<QLabel*>(named("lblFile"));

    // The year beside both ends follows the year typed, pasted or set.
    connect(txtAnno, &QLineEdit::textChanged, this, [this] { copyYear(); });
    // pressed comes before clicked, so the notice is painted at once by repaint before the slow
    // click handler runs.
    connect(btnVisualizza, &QPushButton::pressed, this, [this] {
        lblAttendere->show();
        lblAttendere->repaint();
    });
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);

    // The customer picker and the product search hand their code back here.
    CustomerPickTargets::registerTarget(Marker::Riepilogo, [this](const RecordPick& pick) {
        // The picked customer's tax code replaces what was typed.
        txtCliente->setText(pick.record.text(customer::CodFisc));
    });
    ProductPickTargets::registerTarget(Marker::Riepilogo, [this](const RecordPick& pick) {
        // The picked product's article code replaces what was typed.
        txtTarga->setText(pick.record.text(product::Codice));
    });
    // Published last, once every widget pointer is set.
    frmMenuRiepCosti = this;
}

// The targets are removed so a later picker cannot call into a destroyed window.
TfrmMenuRiepCosti::~TfrmMenuRiepCosti() {
    ProductPickTargets::unregisterTarget(Marker::Riepilogo);
    CustomerPickTargets::unregisterTarget(Marker::Riepilogo);
    if (frmMenuRiepCosti == this) frmMenuRiepCosti = nullptr;
}

// Clears the filters. It leaves the four interval combos with no item chosen and no text, so a new
// interval must be picked. The year is set to the current one.
void TfrmMenuRiepCosti::reset() {
    txtCliente->clear();
    txtTarga->clear();
    for (QComboBox* combo : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    lblAttendere->hide();
    txtAnno->setText(YearText(clock().now().date()));
    // Copied again explicitly so both year labels match the new year after the reset.
    copyYear();
    txtCliente->setFocus();
}

void TfrmMenuRiepCosti::showFromYearMenu() {
    reset();
    // Shown maximised and brought to the front, with the cursor on the customer code.
    setWindowState(windowState() | Qt::WindowMaximized);
    show();
    activateWindow();
    txtCliente->setFocus();
}

void TfrmMenuRiepCosti::copyYear() {
    // Both ends share the typed year, trimmed.
    lblAnnoInizio->setText(Trim(txtAnno->text()));
    lblAnnoFine->setText(Trim(txtAnno->text()));
}

// Every refusal hides the wait notice first. A null focus leaves the focus where it is.
void TfrmMenuRiepCosti::refuse(MessageKind kind, const QString& message, QWidget* focus) {
    lblAttendere->hide();
    dialogs().message(this, kind, message);
    if (focus) focus->setFocus();
}

void TfrmMenuRiepCosti::btnVisualizzaClick() {
    // Cleared first, so a refused attempt leaves no date from an earlier run.
    lblDataInizio->clear();
    lblDataFine->clear();
    // Four digits, however they got there (a paste passes the key rule).
    if (txtAnno->text().size() != 4 || !IsYearText(txtAnno->text())) {
        // The year must be four digits before anything else is checked, since the interval labels
        // depend on it.
        refuse(MessageKind::Warning, kYearDigitsWarning, txtAnno);
        return;
    }
    const std::pair<QComboBox*, const char*> picks[] = {
        {txtGiornoInizio, "giorno di inizio"},
        {txtMeseInizio, "mese di inizio"},
        {txtGiornoFine, "giorno di fine"},
        {txtMeseFine, "mese di fine"},
    };
    // Checked in the order start day, start month, end day, end month. The first empty one gets
    // the warning and the focus.
    for (const auto& [combo, what] : picks) {
        if (Trim(combo->currentText()).isEmpty()) {
            refuse(MessageKind::Warning, pickFromList(what), combo);
            return;
        }
    }
    // A date that HeadDate cannot build becomes empty text. IsDate then rejects it and the message
    // names the date as given.
    const QString start = HeadDate(txtGiornoInizio->currentText(), txtMeseInizio->currentText(), lblAnnoInizio->text())
                              .value_or(QString());
    lblDataInizio->setText(start);
    if (!IsDate(lblDataInizio->text())) {
        refuse(MessageKind::Plain, noSuchDate(lblDataInizio->text(), "inizio"), txtGiornoInizio);
        return;
    }
    const QString end =
        HeadDate(txtGiornoFine->currentText(), txtMeseFine->currentText(), lblAnnoFine->text()).value_or(QString());
    lblDataFine->setText(end);
    if (!IsDate(lblDataFine->text())) {
        refuse(MessageKind::Plain, noSuchDate(lblDataFine->text(), "fine"), txtGiornoFine);
        return;
    }
    const QDate from = ParseDate(lblDataInizio->text());
    const QDate to = ParseDate(lblDataFine->text());
    // Equal dates pass, so a single-day interval is allowed.
    if (from > to) {
        refuse(MessageKind::Plain,
               QStringLiteral("Attenzione: la data di fine intervallo (") + Trim(lblDataFine->text()) +
                   QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") +
                   Trim(lblDataInizio->text()) +
                   QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un intervallo "
                                  "di tempo valido."),
               nullptr);
        return;
    }
    // The sales file for the year; the summary reads it.
    lblFile->setText(YearlyFilePath(txtAnno->text(), YearlyRegister::Sales));

    // The file path is trimmed; the customer and article filters pass as typed, blank meaning
    // every sale.
    TfrmRiepCosti list({Trim(lblFile->text()), {txtCliente->text(), txtTarga->text(), from, to},
                        lblDataInizio->text(), lblDataFine->text()},
                       this);
    // Runs the summary modally. False means it could not be shown, and the file message follows.
    const bool shown = OpenProfitSummary(list);
    // The notice is hidden once the modal summary returns, whatever the result.
    lblAttendere->hide();
    if (!shown) showPlain(this, kProfitFileMessage);
}

void TfrmMenuRiepCosti::impClienteClick() { OpenPicker(PickerWindow::TrovaClienti, {this, Marker::Riepilogo}); }

void TfrmMenuRiepCosti::impArticoloClick() { OpenPicker(PickerWindow::TrovaMagazzino, {this, Marker::Riepilogo}); }

void TfrmMenuRiepCosti::closeEvent(QCloseEvent* event) {
    // The window lives as long as the program: closing only hides it.
    event->accept();
    // Hidden, not destroyed, so its pick targets and frmMenuRiepCosti stay valid, then the main
    // menu is shown again.
    hide();
    showMainMenu();
}

}  // namespace qv
