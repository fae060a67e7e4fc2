/*
 * Runs the schedule window, where a start screen and the appointment card take turns in one
 * window. On opening from the menu, the start screen shows the current year and counts today's
 * imminent deadlines, either waiting on a count begun ahead for the same file and day or counting
 * anew. It then shows the result, plays the warning sound and reports a failed read. Apri
 * validates the typed year and writes its file path into the hidden `lblFile`, which every command
 * reads back through `file()` or `fileName()`. The card's fields, checks and commands come from
 * the spec passed to `build`. Pickers copy customer and staff data into fields through
 * marker-keyed hand-back targets.
 */
#include "schedule/Scadenzario.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/platform/Clock.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/AppointmentRecord.h"
#include "common/records/ArchiveError.h"
#include "common/records/CustomerRecord.h"
#include "common/records/StaffName.h"
#include "common/records/YearlyFile.h"
#include "common/text/Text.h"
#include "common/ui/card/Picks.h"
#include "common/ui/card/YearlyHead.h"
#include "common/ui/media/Sound.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Guida.h"
#include "common/ui/window/ImageButton.h"
#include "common/ui/window/Markers.h"
#include "schedule/DaConfermare.h"
#include "schedule/ExpImminenti.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/Imminenti.h"
#include "schedule/ScadenzarioHelp.h"
#include "schedule/ScheduleStartScreen.h"
#include "schedule/StampaScadenza.h"
#include "schedule/TrovaScadenzario.h"
#include "validators/Validators.h"

namespace qv {

// Points to the one live window. The constructor sets it last, the destructor clears it only if it
// still points here, and `DestroyScadenzarioWindow` deletes through it.
TfrmScadenzario* frmScadenzario = nullptr;

namespace {

// The boxes of the card: when, the notice and the customer on the left; the
// appointment and the payment on the right.
enum Box { DateBox, TimeBox, NoticeBox, CustomerBox, AppointmentBox, PaymentBox };

// The seven texts handed to the date-and-time head's own field checks in `saveChecks`.
const YearlyHeadMessages kHeadMessages{
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza usando due "
                   "cifre."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il mese della scadenza."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'ora dell'appuntamento usando due "
                   "cifre."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora dell'appuntamento "
                   "usando due cifre."),
};

// Shared by the two staff pickers; only their accessible names differ.
const QString kStaffImportHint = QStringLiteral("Importa i dati dall'archivio degli operatori e agenti.");

}  // namespace

const HelpTopic& TfrmScadenzario::helpTopic() { return ScadenzarioHelpTopic(); }

std::vector<CardField> TfrmScadenzario::fieldTable() {
    using namespace appointment;
    // An image button with no caption. An accessible name is set only when one is given.
    auto picture = [](const char* name, const QString& hint, std::function<void()> click,
                      const char* accessibleName = nullptr) {
        return CardButton{QString::fromLatin1(name), QString(), hint, std::move(click),
                          accessibleName ? QString::fromUtf8(accessibleName) : QString()};
    };
    // Return walks the table's order, from the notes back to the day.
    std::vector<CardField> f = head_->fields();
    // The agent and operator pickers both use `StaffPickTargets`, told apart by `Scadenzario`
    // versus `ScadenzarioOp`. The customer picker shares the `Scadenzario` marker but goes through
    // `CustomerPickTargets`, a separate target set, so the two never collide.
    const std::vector<CardField> own = {
        {.name = "txtAvviso", .caption = "Avvisa n.", .field = Avviso, .rule = FieldRule::Digits, .box = NoticeBox,
         .place = {4}, .after = "giorni prima della scadenza."},
        {.name = "txtPagatore", .caption = "Cognome e nome cliente:", .field = Pagatore, .box = CustomerBox,
         .beside = {picture("impPag", QStringLiteral("Importa i dati dall'archivio degli clienti."),
                            [this] { OpenPicker(PickerWindow::TrovaClienti, {this, Marker::Scadenzario}); })}},
        {.name = "txtCodFisc", .caption = "Codice fiscale:", .field = CodFisc, .rule = FieldRule::Code,
         .box = CustomerBox, .place = {18},
         .beside = {{"btnCodFisc", "Controlla", "Controlla il codice fiscale.",
                     [this] { CheckFiscalCodeButton(this, form().text(appointment::CodFisc)); }}}},
        {.name = "txtNumTessera", .caption = "Zona di appartenenza:", .field = NumTessera, .box = CustomerBox},
        {.name = "txtCarica", .caption = "Questioni in sospeso:", .field = Carica, .box = CustomerBox},
        {.name = "txtTelCel", .caption = "Tel. cellulare:", .field = TelCel, .box = CustomerBox, .place = {20}},
        {.name = "txtRecapito", .caption = "Recapito preferenziale:", .field = Recapito, .box = CustomerBox},
        {.name = "txtAnticipi", .caption = "Operatore telefonico:", .field = Anticipi, .box = AppointmentBox,
         .beside = {picture("impOperatore", kStaffImportHint,
                            [this] { OpenPicker(PickerWindow::TrovaIstruttori, {this, Marker::ScadenzarioOp}); },
                            "Importa l'operatore telefonico dall'archivio degli operatori e agenti.")}},
        {.name = "txtComplessivo", .caption = "Luogo appuntamento:", .field = Complessivo, .box = AppointmentBox},
        {.name = "txtRateazione", .caption = "Durata prevista:", .field = Rateazione, .box = AppointmentBox},
        {.name = "txtBeneficiario", .caption = "Agente incaricato:", .field = Beneficiario, .box = AppointmentBox,
         .beside = {picture("impAgente", kStaffImportHint,
                            [this] { OpenPicker(PickerWindow::TrovaIstruttori, {this, Marker::Scadenzario}); },
                            "Importa l'agente incaricato dall'archivio degli operatori e agenti.")}},
        {.name = "txtDettagli", .caption = "Causale scadenza:", .field = Dettagli, .box = AppointmentBox},
        {.name = "txtOfficina", .caption = "Modalità di pagamento:", .field = Officina, .box = PaymentBox},
        {.name = "txtCosto", .caption = "Importo in euro:", .field = Costo, .rule = FieldRule::Money,
         .box = PaymentBox, .place = {16}, .alignment = Qt::AlignRight, .amountName = "l'importo"},
        {.name = "txtContatto", .caption = "Estremi ricevuta:", .field = Contatto, .box = PaymentBox},
        {.name = "txtNote", .caption = "Note:", .field = Note, .box = PaymentBox},
        {.name = "chkDaConfermare", .caption = "Appuntamento da confermare", .field = DaConfermare,
         .control = CardControl::Check, .box = AppointmentBox,
         .hint = "Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."},
        {.name = "chkEffettuata", .caption = "Pagamento effettuato", .field = Effettuata,
         .control = CardControl::Check, .box = PaymentBox,
         .hint = "Spunta questa casella per annotare che il pagamento è stata effettuato."},
        // The open year's file, set by the start screen's Apri.
        {.name = "lblFile", .control = CardControl::Hidden},
    };
    // The head's day, month and time fields stay first, and the card's own fields follow them.
    f.insert(f.end(), own.begin(), own.end());
    return f;
}

std::vector<CardRule> TfrmScadenzario::saveChecks() {
    using namespace appointment;
    // The head's field checks come first, then the notice, the three required fields and finally
    // the head's date checks.
    std::vector<CardRule> checks = head_->fieldChecks(kHeadMessages);
    // Pasted text gets past the key filter: a notice that is not a whole
    // number of days fitting its field would never be announced.
    checks.push_back({.fails =
                          [this] {
                              // For example, "7" passes, while "", "1a" and any number with more
                              // digits than the field width fail.
                              const QString notice = Trim(form().text(Avviso));
                              return notice.isEmpty() || !IsStrANumber(notice) ||
                                     notice.size() > kAppointmentLayout.width(Avviso);
                          },
                      .message = kAvvisoRequired,
                      .focus = Avviso});
    checks.push_back(required(Pagatore, kPagatoreRequired));
    checks.push_back(required(CodFisc, kCodFiscPagatoreRequired));
    checks.push_back(required(Dettagli, kDettagliRequired));
    // The head's date checks are moved into the list, after every field check.
    for (CardRule& r : head_->dateChecks()) checks.push_back(std::move(r));
    return checks;
}

TfrmScadenzario::TfrmScadenzario(QWidget* parent) : CardWindow(parent) {
    // The head gets the form through a lambda, because the form is only built later by `build()`.
    head_ = std::make_unique<YearlyHead>(
        YearlyHeadSpec{.names = {"txtGiorno", "txtMese", "lblAnno", "lblData", "txtOreApp", "txtMinutiApp", "lblOra"},
                       .dateBox = DateBox,
                       .timeBox = TimeBox,
                       .pickRule = FieldRule::LockedPick},
        [this]() -> const CardForm& { return form(); });
    CardWindowSpec spec;
    spec.objectName = QStringLiteral("frmScadenzario");
    spec.caption = kScadenzarioCaption;
    spec.readyText = QStringLiteral("Pronto per archiviare una nuova scheda...");
    spec.help = &helpTopic();
    spec.panel = QStringLiteral("panContainer");
    spec.layout = &kAppointmentLayout;
    // Listed in the order of `enum Box`, since each field names its box by that enum's value.
    spec.boxes = {
        {QStringLiteral(" Data scadenza: "), 0},   {QStringLiteral(" Ora appuntamento: "), 0},
        {QStringLiteral(" Preavviso: "), 0},       {QStringLiteral(" Dati del cliente: "), 0},
        {QStringLiteral(" Appuntamento: "), 1},    {QStringLiteral(" Pagamento: "), 1},
    };
    spec.fields = fieldTable();
    spec.duplicate = true;
    // The archive's search, lists and export; the card's print and preview.
    // Each window is given the year's file, nothing else.
    spec.commands = {
        {{"cmdTrova", QStyle::SP_FileDialogContentsView, "Trova una scheda in archivio.", [this] { cmdTrovaClick(); }},
         {"cmdDaConfermare", QStyle::SP_MessageBoxQuestion,
          "Visualizza l'elenco degli appuntamenti in attesa di conferma.",
          [this] { OpenDaConfermare(this, fileName()); }},
         {"cmdDaEffettuare", QStyle::SP_FileDialogDetailedView,
          "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non.",
          [this] { OpenDaEffettuare(this, fileName()); }},
         {"cmdEffettuate", QStyle::SP_DialogApplyButton, "Visualizza il riepilogo storico dei pagamenti effettuati.",
          [this] { OpenEffettuati(this, fileName()); }},
         {"cmdEsporta", QStyle::SP_DriveFDIcon, "Esporta le schede in archivio in un file di Microsoft Excel.",
          [this] { OpenScheduleExport(this, file()); }}},
        {{"cmdStampa", QStyle::SP_ComputerIcon, "Stampa la scheda corrente.", [this] { print(CardOutput::Print); }},
         // The preview's name is the one the window's design gives it.
         {"cmdImporta", QStyle::SP_FileDialogInfoView, "Visualizza l'anteprima di stampa.",
          [this] { print(CardOutput::Preview); }}},
    };
    spec.file = [this] { return file(); };
    spec.checks = saveChecks();
    // No general leave rules before saving: `beforeSave` runs only the focused field's leave rule,
    // so fields the user did not touch keep their loaded text.
    spec.leaveRulesBeforeSave = false;
    spec.beforeChecks = [this] { beforeSave(); };
    spec.newKeeps = YearlyHead::keptByNew();
    spec.afterLoad = [this] { head_->loaded(); };
    spec.reset = [this] { newCardDefaults(); };
    spec.firstField = appointment::Giorno;
    // A duplicated card loses its day and month, so the copy cannot be saved on the original's
    // date without a new one being typed.
    spec.duplicateClears = {appointment::Giorno, appointment::Mese};
    // The head then shows an empty day and month and a time of 00:00, the same values
    // `newCardDefaults` gives a new card.
    spec.duplicateExtra = [this] { head_->show({QString(), QString(), QStringLiteral("00"), QStringLiteral("00")}); };
    spec.duplicateFocus = appointment::Giorno;
    spec.appendMessage = kSavedMessage;
    build(std::move(spec));
    // The print sheet's control names must all exist in the form, since `print` reads the values
    // to print by those names.
    form().requireNames(ScheduleCardSheet().controlNames());
    // A placeholder until Apri writes the year's real path into the label.
    qobject_cast<QLabel*>(form().named(QStringLiteral("lblFile")))->setText(QStringLiteral("FilePath"));

    // The start screen takes turns with the card in the window.
    panAvvio_ = new ScheduleStartScreen(this);
    // Inserted at the top of the window's layout with stretch 1, ahead of the card panel it takes
    // turns with.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, panAvvio_, 1);
    connect(panAvvio_->btnApri, &QAbstractButton::clicked, this, &TfrmScadenzario::btnApriClick);
    connect(panAvvio_->btnOK, &QAbstractButton::clicked, this, &TfrmScadenzario::btnOKClick);
    connect(panAvvio_->btnGiorno, &QAbstractButton::clicked, this, &TfrmScadenzario::btnGiornoClick);
    connect(panAvvio_->btnMese, &QAbstractButton::clicked, this, &TfrmScadenzario::btnMeseClick);
    connect(panAvvio_->imgGuida, &QAbstractButton::clicked, this, &TfrmScadenzario::imgGuidaClick);
    connect(panAvvio_->imgEsci, &QAbstractButton::clicked, this, &QWidget::close);
    // The window starts on the start screen; the card panel appears only after Apri.
    showStartScreen();

    // The schedule search and lists load the chosen record here; the customer
    // and staff pickers copy the person's data into the card's fields.
    loadsPicksFrom<SchedulePickTargets>(Marker::ScadenzarioCard);
    // A customer pick fills six fields, each copied from the matching customer field: name, fiscal
    // code, zone, pending questions, mobile and preferred contact.
    takesPicksFrom<CustomerPickTargets>(Marker::Scadenzario, [this](const RecordPick& pick) {
        using namespace customer;
        const RecordBuffer& r = pick.record;
        form().setText(appointment::Pagatore, r.text(Cliente));
        form().setText(appointment::CodFisc, r.text(CodFisc));
        form().setText(appointment::NumTessera, r.text(Zona));
        form().setText(appointment::Carica, r.text(Questioni));
        form().setText(appointment::TelCel, r.text(TelCel));
        form().setText(appointment::Recapito, r.text(Recapito));
    });
    takesPicksFrom<StaffPickTargets>(Marker::Scadenzario, [this](const RecordPick& pick) {
        // The agent field gets the staff member's full name, built by `StaffFullName`.
        form().setText(appointment::Beneficiario, StaffFullName(pick.record));
    });
    takesPicksFrom<StaffPickTargets>(Marker::ScadenzarioOp, [this](const RecordPick& pick) {
        // The operator field is filled in the same way, through its own marker.
        form().setText(appointment::Anticipi, StaffFullName(pick.record));
    });
    // Set last, once the window is fully built.
    frmScadenzario = this;
}

TfrmScadenzario::~TfrmScadenzario() {
    // Only the window that is registered is cleared, so an older window being deleted does not
    // clear a newer one.
    if (frmScadenzario == this) frmScadenzario = nullptr;
}

QString TfrmScadenzario::file() const {
    // The trimmed path last written by Apri, or the "FilePath" placeholder before any year is
    // opened.
    return Trim(qobject_cast<QLabel*>(form().named(QStringLiteral("lblFile")))->text());
}

// The lists and search get only the file name (such as "2024.sca"); the export gets the full path
// from `file()`.
QString TfrmScadenzario::fileName() const { return QFileInfo(file()).fileName(); }

void TfrmScadenzario::showStartScreen() {
    cardPanel()->hide();
    panAvvio_->show();
}

// Opening with no head start makes the window count today's file itself.
void TfrmScadenzario::openedFromMenu() { openedFromMenu(nullptr); }

void TfrmScadenzario::openedFromMenu(std::unique_ptr<ImminentCountAhead> begun) {
    setWindowTitle(kScadenzarioCaption);
    showStartScreen();
    // Prefilled with the current year, so Apri opens this year's file unless another year is
    // typed.
    panAvvio_->txtAnno->setText(YearText(clock().now().date()));
    // On screen before the year is read: a year of a million deadlines takes
    // a moment, and the window paints and shows it is busy meanwhile.
    setWindowState(windowState() | Qt::WindowMaximized);
    show();
    panAvvio_->txtAnno->setFocus();
    // The count runs after `show()`, so the window is already on screen while it reads.
    countImminent(std::move(begun));
}

namespace {
// The file the start screen counts today. Only the current calendar year's:
// a deadline of early January kept in next year's file is not announced in
// December.
QString countedFile(const QDate& today) { return YearlyFilePath(YearText(today), YearlyRegister::Schedule); }
}  // namespace

// Returns null when nothing was begun (no file yet, or no thread), so the window falls back to its
// own count.
std::unique_ptr<ImminentCountAhead> StartImminentCount() {
    const QDate today = clock().now().date();
    auto begun = std::make_unique<ImminentCountAhead>(countedFile(today), today);
    if (!begun->begun()) return nullptr;
    return begun;
}

// Loads the warning sound ahead, so the first `play` need not wait for it.
void PrepareWarningSound() { sound().prepare(programPath(kWarningSoundFile)); }

void TfrmScadenzario::countImminent(std::unique_ptr<ImminentCountAhead> begun) {
    const QDate today = clock().now().date();
    const QString path = countedFile(today);
    // A count begun for another day or file is dropped, which stops it.
    if (begun && !begun->counts(path, today)) begun.reset();
    ImminentCount count;
    BackgroundFill fill(this);
    const FillOutcome outcome =
        fill.run([&](FillProgress&) { count = begun ? begun->wait() : CountImminent(path, today); });
    // A cancelled fill shows nothing: no warning, no sound and no error box.
    if (outcome.cancelled) return;
    // A count that broke off shows what it had counted, and says so.
    if (outcome.error) count.failed = true;
    // A single imminent record is enough to warn; zero only prepares the sound for next time.
    const bool warn = count.imminent > 0;
    panAvvio_->showImminent(warn);
    // The sound waits until the count is on the screen: its player may still
    // be starting, and the picture must not wait behind it.
    panAvvio_->paintCount([warn] {
        if (warn) sound().play(programPath(kWarningSoundFile));
        // Read for the next time (a changed file is read again).
        sound().prepare(programPath(kWarningSoundFile));
    });
    // The error box comes after the count is shown, so a partial count stays visible behind it.
    if (count.failed) showError(this, kArchiveAccessMessage);
}

// The raw text is checked with `IsYearText`, and only then trimmed for use as the year.
void TfrmScadenzario::btnApriClick() {
    const QString typed = panAvvio_->txtAnno->text();
    if (!IsYearText(typed)) {
        showWarning(this, kYearDigitsWarning);
        panAvvio_->txtAnno->setFocus();
        return;
    }
    const QString year = Trim(typed);
    // Everything read by `file()` and `fileName()` from now on refers to this year's path.
    qobject_cast<QLabel*>(form().named(QStringLiteral("lblFile")))
        ->setText(YearlyFilePath(year, YearlyRegister::Schedule));
    form().setText(appointment::Anno, year);
    setWindowTitle(kScadenzarioYearCaption + year);
    panAvvio_->hide();
    cardPanel()->show();
    // A new blank card is shown for the opened year, with `Anno` already set.
    card().newCard();
}

// The imminent grid always uses today's date, not the calendar's selection.
void TfrmScadenzario::btnOKClick() { OpenImminentDeadlines(this); }

// The day and month grids use the calendar's selected date, and also read that date's year.
void TfrmScadenzario::btnGiornoClick() { OpenDayDeadlines(this, panAvvio_->calAppuntamenti->selectedDate()); }

void TfrmScadenzario::btnMeseClick() { OpenMonthDeadlines(this, panAvvio_->calAppuntamenti->selectedDate()); }

void TfrmScadenzario::imgGuidaClick() { showHelp(this, helpTopic()); }

// Closing does not destroy the window. It returns to the start screen and stops any warning sound
// still playing, so the next opening starts clean.
void TfrmScadenzario::closeEvent(QCloseEvent* event) {
    // The card keeps its fields: opening a year clears them.
    setWindowTitle(kScadenzarioCaption);
    showStartScreen();
    sound().stop();
    CardWindow::closeEvent(event);
}

// Run through `spec.reset` for each new card: an empty date, a time of 00:00 and an amount of
// "0,00".
void TfrmScadenzario::newCardDefaults() {
    head_->show({QString(), QString(), QStringLiteral("00"), QStringLiteral("00")});
    form().setText(appointment::Costo, QStringLiteral("0,00"));
}

// Called before the save checks, through `spec.beforeChecks`.
void TfrmScadenzario::beforeSave() {
    head_->unselect();
    // The field being typed in is left first (a click on a picture takes no
    // focus from it), unless it is a pick list, whose loaded text the checks
    // judge as it is. The others keep what was loaded: an amount stored by
    // another program is not rewritten by a save that did not touch it.
    const QWidget* focus = QApplication::focusWidget();
    for (QWidget* field : form().returnChain()) {
        // A field counts as focused when it or one of its children holds focus, such as the line
        // edit inside an editable combo box.
        const bool focused = focus && (field == focus || field->isAncestorOf(focus));
        if (focused && !qobject_cast<QComboBox*>(field)) RunLeaveRule(field);
    }
    // An emptied amount is saved as "0,00" rather than as blank text.
    if (Trim(form().text(appointment::Costo)).isEmpty()) form().setText(appointment::Costo, QStringLiteral("0,00"));
}

void TfrmScadenzario::cmdTrovaClick() {
    // Built as a local on the fly, with only the file name passed in.
    TfrmTrovaScadenzario search(fileName(), this);
    // With this marker, the chosen record is loaded into this card through `loadsPicksFrom`.
    search.setMarker(Marker::ScadenzarioCard);
    dialogs().exec(search);
}

void TfrmScadenzario::print(CardOutput output) {
    PrintScheduleCard(this, form().values(ScheduleCardSheet().controlNames()), output);
}

void CreateScadenzarioWindow() {
    // No parent is given; the window is freed only by `DestroyScadenzarioWindow`.
    auto* window = new TfrmScadenzario;
    // The tile's click hands over the count it began (StartImminentCount).
    window->registerUnder(ModuleTile::Scadenzario, [window](std::unique_ptr<HeadStart> begun) {
        // If the head start is an `ImminentCountAhead`, ownership moves to `count` and `begun`
        // releases it. Otherwise `begun` keeps it and frees it here, and the window counts for
        // itself.
        std::unique_ptr<ImminentCountAhead> count(dynamic_cast<ImminentCountAhead*>(begun.get()));
        if (count) (void)begun.release();
        window->openedFromMenu(std::move(count));
    });
}

// Deleting null does nothing, and the destructor clears the global pointer.
void DestroyScadenzarioWindow() { delete frmScadenzario; }

}  // namespace qv
