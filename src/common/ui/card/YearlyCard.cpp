/*
 * Adds the parts shared by the yearly register cards on top of CardWindow. The constructor creates
 * the YearlyHead that handles the date and time rows; withHead and customerRows produce field
 * tables, and registerCommands produces the command bar. buildYearly merges all of this into the
 * card's spec before calling build. The year's file path lives in the hidden lblFile label
 * appended by withHead: openYear writes it and file reads it back at each file command. A customer
 * chosen in the picker comes back through the target that buildYearly registers under the card's
 * marker, and the destructor removes that target.
 */
#include "common/ui/card/YearlyCard.h"

#include <QFileInfo>
#include <QLabel>

#include "common/records/CustomerRecord.h"
#include "common/records/YearlyRecordHead.h"
#include "common/text/Text.h"
#include "common/ui/card/Picks.h"
#include "common/ui/lists/ListingWindow.h"

namespace qv {

namespace {
const QString kFileLabel = QStringLiteral("lblFile");
}  // namespace

YearlyCardWindow::YearlyCardWindow(YearlyCardSpec yearly, QWidget* parent)
    : CardWindow(parent), yearly_(std::move(yearly)) {
    // The head's controls take the same object names on every yearly card; only the boxes of the
    // date and time rows come from the card's own spec.
    YearlyHeadSpec head{.names = {"txtGiornoRit", "txtMeseRit", "lblAnnoRit", "lblDataRit", "txtOreRit",
                                  "txtMinutiRit", "lblOraRit"},
                        .dateBox = yearly_.dateBox,
                        .timeBox = yearly_.timeBox,
                        .todayButton = QStringLiteral("impRitiro"),
                        .nowButton = QStringLiteral("impOraRit")};
    // The head gets the form through a callback, so it reads the form as it stands when each head
    // method runs, not as it was at construction.
    head_ = std::make_unique<YearlyHead>(std::move(head), [this]() -> const CardForm& { return form(); });
}

YearlyCardWindow::~YearlyCardWindow() {
    // Only a card with a marker registered a picker target in buildYearly, so only such a card
    // removes one.
    if (!yearly_.customerMarker.isEmpty()) CustomerPickTargets::unregisterTarget(yearly_.customerMarker);
}

// The head's rows come first, then the card's rows, then lblFile as a hidden field, so every
// yearly card has the label that file() and openYear look up by name.
std::vector<CardField> YearlyCardWindow::withHead(std::vector<CardField> own) const {
    std::vector<CardField> f = head_->fields();
    f.insert(f.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    f.push_back({.name = kFileLabel, .control = CardControl::Hidden});
    return f;
}

std::vector<CardField> YearlyCardWindow::customerRows(int box, std::function<void()> checkFiscalCode,
                                                     std::vector<CardButton> besideEmail) {
    const YearlyCustomerFields& f = yearly_.customer;
    return {
        {.name = "txtCliente", .caption = "Cognome e nome cliente:", .field = f.cliente, .box = box,
         .beside = {{"impCliente", "", "Importa i dati dall'archivio anagrafico dei clienti.",
                     [this] { impClienteClick(); }}}},
        {.name = "txtCodFisc", .caption = "Codice fiscale:", .field = f.codFisc, .rule = FieldRule::Code, .box = box,
         .place = {18},
         .beside = {{"btnCodFisc", "Controlla", "Controlla il codice fiscale.", std::move(checkFiscalCode)}}},
        {.name = "txtZona", .caption = "Zona di appartenenza:", .field = f.zona, .box = box},
        {.name = "txtRecapito", .caption = "Recapito preferenziale:", .field = f.recapito, .box = box},
        {.name = "txtTelCel", .caption = "Tel. cellulare:", .field = f.telCel, .box = box, .place = {20}},
        {.name = "txtEmail", .caption = "E-mail:", .field = f.email, .rule = FieldRule::EMail, .box = box,
         .trimOnLeave = true, .beside = std::move(besideEmail)},
    };
}

void YearlyCardWindow::impClienteClick() { OpenPicker(PickerWindow::TrovaClienti, {this, yearly_.customerMarker}); }

// Each listing hint is built from records. For example, records "vendite" with period "mensile"
// gives "Visualizza il riepilogo mensile delle vendite."
std::vector<std::vector<CardCommand>> YearlyCardWindow::registerCommands(const QString& records) {
    auto listing = [&records](const char* period) {
        return QStringLiteral("Visualizza il riepilogo ") + QString::fromLatin1(period) + QStringLiteral(" delle ") +
               records + QLatin1Char('.');
    };
    return {
        {{"cmdTrova", QStyle::SP_FileDialogContentsView, "Trova una scheda in archivio.", [this] { cmdTrovaClick(); }}},
        {{"cmdAnteprima", QStyle::SP_FileDialogInfoView, "Visualizza l'anteprima di stampa della scheda corrente.",
          [this] { cmdAnteprimaClick(); }},
         {"cmdStampa", QStyle::SP_ComputerIcon, "Stampa la scheda corrente.", [this] { cmdStampaClick(); }}},
        {{"cmdEsporta", QStyle::SP_DriveFDIcon, "Esporta le schede in archivio in un file di Microsoft Excel.",
          [this] { cmdEsportaClick(); }},
         {"cmdRiepGiornaliero", QStyle::SP_FileDialogDetailedView, listing("giornaliero"),
          [this] { cmdRiepGiornalieroClick(); }},
         {"cmdRiepMensile", QStyle::SP_FileDialogListView, listing("mensile"), [this] { cmdRiepMensileClick(); }},
         {"cmdRiepAnnuale", QStyle::SP_DirIcon, listing("annuale"), [this] { cmdRiepAnnualeClick(); }}},
    };
}

// The spec's file, checks, newKeeps, firstField, duplicate parts and appendMessage are replaced,
// so any values the card set for these are lost. afterLoad and reset are wrapped instead, so the
// card's own hooks run after the head's.
void YearlyCardWindow::buildYearly(CardWindowSpec spec, std::vector<CardRule> ownChecks) {
    spec.file = [this] { return file(); };
    // The resulting order is the head's field checks, then the card's own checks, then the head's
    // month and date checks.
    spec.checks = head_->fieldChecks(yearly_.messages);
    for (CardRule& rule : ownChecks) spec.checks.push_back(std::move(rule));
    for (CardRule& rule : head_->dateChecks()) spec.checks.push_back(std::move(rule));
    // The pick lists are judged as they stand (a loaded one-digit day is
    // "two digits" missing, not an empty day); the save trims the rest.
    spec.leaveRulesBeforeSave = false;
    spec.beforeChecks = [this] { head_->beforeSave(); };
    // The card's hook is moved into the capture, so the wrapper calls it after the head has
    // recorded the loaded month.
    spec.afterLoad = [this, own = std::move(spec.afterLoad)] {
        head_->loaded();
        if (own) own();
    };
    spec.newKeeps = YearlyHead::keptByNew();
    spec.reset = [this, own = std::move(spec.reset)] {
        head_->showNow();
        if (own) own();
    };
    spec.firstField = yearly::Giorno;
    spec.duplicateClears = YearlyHead::picks();
    spec.duplicateFocus = yearly::Giorno;
    spec.appendMessage = kSavedMessage;
    build(std::move(spec));
    // Without a marker, the card takes no customer data from the picker.
    if (yearly_.customerMarker.isEmpty()) return;
    // The picked record fills the card's customer fields; the payment field is filled only when
    // the card named one.
    CustomerPickTargets::registerTarget(yearly_.customerMarker, [this](const RecordPick& pick) {
        const YearlyCustomerFields& f = yearly_.customer;
        const RecordBuffer& r = pick.record;
        form().setText(f.cliente, r.text(customer::Cliente));
        form().setText(f.codFisc, r.text(customer::CodFisc));
        form().setText(f.zona, r.text(customer::Zona));
        form().setText(f.email, r.text(customer::Email));
        form().setText(f.telCel, r.text(customer::TelCel));
        form().setText(f.recapito, r.text(customer::Recapito));
        if (f.pagamento != kNoField) form().setText(f.pagamento, r.text(customer::Estremi));
    });
}

// The path is whatever openYear last wrote into lblFile, trimmed.
QString YearlyCardWindow::file() const { return Trim(qobject_cast<QLabel*>(form().named(kFileLabel))->text()); }

QString YearlyCardWindow::fileName() const { return QFileInfo(file()).fileName(); }

QString YearlyCardWindow::year() const { return Trim(form().text(yearly::Anno)); }

// The trimmed year names the file, the caption and the year label alike. For example, "2024 "
// gives the file for 2024 and a caption of yearCaption followed by "2024".
void YearlyCardWindow::openYear(const QString& year) {
    const QString trimmed = Trim(year);
    qobject_cast<QLabel*>(form().named(kFileLabel))->setText(YearlyFilePath(trimmed, yearly_.reg));
    setWindowTitle(yearly_.yearCaption + trimmed);
    form().setText(yearly::Anno, trimmed);
}

// The card is reset through openedFromMenu, then shown and brought to the front.
void YearlyCardWindow::showFromYearMenu() {
    openedFromMenu();
    show();
    activateWindow();
}

void YearlyCardWindow::openListing(ListingWindow& window) {
    // A listing without a year label is opened without one.
    if (window.lblAnno) window.lblAnno->setText(year());
    OpenListing(window);
}

}  // namespace qv
