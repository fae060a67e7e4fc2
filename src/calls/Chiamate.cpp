#include "calls/Chiamate.h"

#include <QFileInfo>
#include <QLabel>

#include "calls/ExpChiamate.h"
#include "calls/RiepAnnualeTel.h"
#include "calls/RiepGiornalieroTel.h"
#include "calls/RiepMensileTel.h"
#include "calls/StampaChiamata.h"
#include "calls/TrovaChiamate.h"
#include "common/CallRecord.h"
#include "common/CustomerRecord.h"
#include "common/Opener.h"
#include "common/Text.h"
#include "common/YearlyFile.h"
#include "common/ui/ListingWindow.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Markers.h"
#include "common/ui/Picks.h"
#include "shell/Misc.h"
#include "validators/Validators.h"

namespace qv {

TfrmChiamate* frmChiamate = nullptr;

namespace {
enum Box { DateBox, TimeBox, CallBox, CustomerBox, OtherBox };
}  // namespace

std::vector<CardField> TfrmChiamate::fieldTable() {
    using namespace call;
    std::vector<CardField> f = head_->fields();
    // Return walks the card from the day to the operator and back.
    const std::vector<CardField> own = {
        {.name = "txtOggetto", .caption = "Oggetto della chiamata:", .field = Oggetto, .box = CallBox},
        {.name = "txtProdotti", .caption = "Prodotti e servizi proposti:", .field = Prodotti, .box = CallBox},
        {.name = "txtRisposta", .caption = "Risposta del cliente:", .field = Risposta, .box = CallBox},
        {.name = "txtGrado", .caption = "Grado di interesse:", .field = Grado, .box = CallBox},
        {.name = "txtConclusioni", .caption = "Conclusioni:", .field = Conclusioni, .box = CallBox},
        {.name = "txtDurata", .caption = "Durata:", .field = Durata, .box = CallBox},
        {.name = "txtCliente", .caption = "Cognome e nome cliente:", .field = Cliente, .box = CustomerBox,
         .beside = {{"impCliente", "", "Importa i dati dall'archivio anagrafico dei clienti.",
                     [this] { impClienteClick(); }}}},
        {.name = "txtCodFisc", .caption = "Codice fiscale:", .field = CodFisc, .rule = FieldRule::Code,
         .box = CustomerBox, .place = {18},
         .beside = {{"btnCodFisc", "Controlla", "Controlla il codice fiscale.", [this] { btnCodFiscClick(); }}}},
        {.name = "txtZona", .caption = "Zona di appartenenza:", .field = Zona, .box = CustomerBox},
        {.name = "txtRecapito", .caption = "Recapito preferenziale:", .field = Recapito, .box = CustomerBox},
        {.name = "txtTelCel", .caption = "Tel. cellulare:", .field = TelCel, .box = CustomerBox, .place = {20}},
        {.name = "txtEmail", .caption = "E-mail:", .field = Email, .rule = FieldRule::EMail, .box = CustomerBox,
         .trimOnLeave = true,
         .beside = {{"btnEmail", "Invia e-mail", "Invia una e-mail all'indirizzo indicato.",
                     [this] { btnEmailClick(); }}}},
        {.name = "txtNote", .caption = "Note:", .field = Note, .box = OtherBox},
        {.name = "txtOperatore", .caption = "Operatore / Agente:", .field = Operatore, .box = OtherBox},
        {.name = "lblFile", .control = CardControl::Hidden},
    };
    f.insert(f.end(), own.begin(), own.end());
    return f;
}

TfrmChiamate::TfrmChiamate(QWidget* parent) : CardWindow(parent) {
    head_ = std::make_unique<YearlyHead>(
        YearlyHeadSpec{.names = {"txtGiornoRit", "txtMeseRit", "lblAnnoRit", "lblDataRit", "txtOreRit",
                                 "txtMinutiRit", "lblOraRit"},
                       .dateBox = DateBox,
                       .timeBox = TimeBox,
                       .todayButton = QStringLiteral("impRitiro"),
                       .nowButton = QStringLiteral("impOraRit")},
        [this]() -> const CardForm& { return form(); });

    CardWindowSpec spec;
    spec.objectName = QStringLiteral("frmChiamate");
    spec.caption = QStringLiteral(" Quorvane 3.0 - Registro Chiamate");
    spec.readyText = QStringLiteral("Pronto per stampare una nuova scheda...");
    spec.help = &helpTopic();
    spec.layout = &kCallLayout;
    spec.boxes = {
        {QStringLiteral(" Data chiamata: "), 0},
        {QStringLiteral(" Ora chiamata: "), 0},
        {QStringLiteral(" Chiamata "), 0},
        {QStringLiteral(" Cliente "), 1},
        {QStringLiteral(" Altre informazioni "), 1},
    };
    spec.fields = fieldTable();
    spec.duplicate = true;
    spec.commands = {
        {{"cmdTrova", QStyle::SP_FileDialogContentsView, "Trova una scheda in archivio.", [this] { cmdTrovaClick(); }}},
        {{"cmdAnteprima", QStyle::SP_FileDialogInfoView, "Visualizza l'anteprima di stampa della scheda corrente.",
          [this] { cmdAnteprimaClick(); }},
         {"cmdStampa", QStyle::SP_ComputerIcon, "Stampa la scheda corrente.", [this] { cmdStampaClick(); }}},
        {{"cmdEsporta", QStyle::SP_DriveFDIcon, "Esporta le schede in archivio in un file di Microsoft Excel.",
          [this] { cmdEsportaClick(); }},
         {"cmdRiepGiornaliero", QStyle::SP_FileDialogDetailedView,
          "Visualizza il riepilogo giornaliero delle chiamate.", [this] { cmdRiepGiornalieroClick(); }},
         {"cmdRiepMensile", QStyle::SP_FileDialogListView, "Visualizza il riepilogo mensile delle chiamate.",
          [this] { cmdRiepMensileClick(); }},
         {"cmdRiepAnnuale", QStyle::SP_DirIcon, "Visualizza il riepilogo annuale delle chiamate.",
          [this] { cmdRiepAnnualeClick(); }}},
    };
    spec.file = [this] { return file(); };
    spec.checks = head_->fieldChecks(kCallHeadMessages);
    spec.checks.push_back(required(call::Oggetto, kCallOggettoRequired));
    spec.checks.push_back(required(call::Cliente, kCallClienteRequired));
    for (CardRule& rule : head_->dateChecks()) spec.checks.push_back(std::move(rule));
    // The pick lists are judged as they stand (a loaded one-digit day is
    // "two digits" missing, not an empty day); the save trims the rest.
    spec.leaveRulesBeforeSave = false;
    spec.beforeChecks = [this] { head_->beforeSave(); };
    spec.newKeeps = YearlyHead::keptByNew();
    spec.reset = [this] { head_->showNow(); };
    spec.firstField = call::GiornoRit;
    spec.duplicateClears = YearlyHead::picks();
    spec.duplicateFocus = call::GiornoRit;
    spec.appendMessage = kSavedMessage;
    build(std::move(spec));
    form().requireNames(CallPrintPair().sheet.controlNames());

    // The call search loads the chosen call here; the customer picker fills
    // the customer's fields.
    loadsPicksFrom<CallPickTargets>(Marker::Chiamate);
    CustomerPickTargets::registerTarget(Marker::Chiamate, [this](const RecordPick& pick) {
        using namespace customer;
        const RecordBuffer& r = pick.record;
        form().setText(call::Cliente, r.text(Cliente));
        form().setText(call::CodFisc, r.text(CodFisc));
        form().setText(call::Zona, r.text(Zona));
        form().setText(call::Email, r.text(Email));
        form().setText(call::TelCel, r.text(TelCel));
        form().setText(call::Recapito, r.text(Recapito));
    });
    frmChiamate = this;
}

TfrmChiamate::~TfrmChiamate() {
    CustomerPickTargets::unregisterTarget(Marker::Chiamate);
    if (frmChiamate == this) frmChiamate = nullptr;
}

QString TfrmChiamate::file() const { return Trim(qobject_cast<QLabel*>(form().named(QStringLiteral("lblFile")))->text()); }

QString TfrmChiamate::year() const { return Trim(form().text(call::AnnoRit)); }

void TfrmChiamate::openYear(const QString& year) {
    const QString trimmed = Trim(year);
    qobject_cast<QLabel*>(form().named(QStringLiteral("lblFile")))->setText(YearlyFilePath(trimmed, YearlyRegister::Calls));
    setWindowTitle(kCallsCaption + trimmed);
    form().setText(call::AnnoRit, trimmed);
}

void TfrmChiamate::showFromYearMenu() {
    openedFromMenu();
    show();
    activateWindow();
}

void TfrmChiamate::cmdTrovaClick() {
    TfrmTrovaChiamate search(QFileInfo(file()).fileName(), this);
    search.setMarker(Marker::Chiamate);
    dialogs().exec(search);
}

void TfrmChiamate::cmdStampaClick() { OpenCardPrintDialog(this, CardDialogKind::Print, CallPrintPair()); }

void TfrmChiamate::cmdAnteprimaClick() { OpenCardPrintDialog(this, CardDialogKind::Preview, CallPrintPair()); }

// The daily and monthly listings show the card's year on their selection.
void TfrmChiamate::cmdRiepGiornalieroClick() {
    TfrmRiepGiornalieroTel window(*this, this);
    window.lblAnno->setText(year());
    OpenListing(window);
}

void TfrmChiamate::cmdRiepMensileClick() {
    TfrmRiepMensileTel window(*this, this);
    window.lblAnno->setText(year());
    OpenListing(window);
}

void TfrmChiamate::cmdRiepAnnualeClick() {
    TfrmRiepAnnualeTel window(*this, this);
    OpenListing(window);
}

void TfrmChiamate::cmdEsportaClick() {
    TfrmExpChiamate window(*this, this);
    OpenListing(window);
}

void TfrmChiamate::impClienteClick() { OpenPicker(PickerWindow::TrovaClienti, {this, Marker::Chiamate}); }

void TfrmChiamate::btnEmailClick() {
    // Percent-encoded: an address with blanks, "?" or "&" stays one address.
    TMisc::Open(QLatin1Char('"') + MailtoLink(form().text(call::Email)) + QLatin1Char('"'));
}

void TfrmChiamate::btnCodFiscClick() { CheckFiscalCodeButton(this, form().text(call::CodFisc)); }

}  // namespace qv
