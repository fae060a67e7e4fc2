#include "sales/Registro.h"

#include <QFileInfo>
#include <QLabel>

#include "common/CustomerRecord.h"
#include "common/ProductRecord.h"
#include "common/SaleRecord.h"
#include "common/Text.h"
#include "common/YearlyFile.h"
#include "common/ui/CardPrintDialog.h"
#include "common/ui/Dialogs.h"
#include "common/ui/Markers.h"
#include "common/ui/Picks.h"
#include "sales/SaleEmail.h"
#include "sales/StampaRegistro.h"
#include "sales/TrovaRegistro.h"
#include "shell/Misc.h"
#include "validators/Validators.h"

namespace qv {

TfrmRegistro* frmRegistro = nullptr;

namespace {
enum Box { DateBox, TimeBox, ArticleBox, CustomerBox, OtherBox };
}  // namespace

std::vector<CardField> TfrmRegistro::fieldTable() {
    using namespace sale;
    std::vector<CardField> f = head_->fields();
    // Return walks the card from the day to the operator and back.
    const std::vector<CardField> own = {
        {.name = "txtCodice", .caption = "Codice articolo:", .field = Codice, .box = ArticleBox, .place = {24},
         .beside = {{"impArticolo", "", "Importa i dati dell'articolo dal magazzino.", [this] { impArticoloClick(); }}}},
        {.name = "txtTipologia", .caption = "Tipologia:", .field = Tipologia, .box = ArticleBox},
        {.name = "txtDescrizione", .caption = "Descrizione:", .field = Descrizione, .box = ArticleBox},
        {.name = "txtImporto", .caption = "Importo: €", .field = Importo, .rule = FieldRule::Money, .box = ArticleBox,
         .place = {14}, .alignment = Qt::AlignRight},
        {.name = "txtConsegna", .caption = "Modalità di consegna:", .field = Consegna, .box = ArticleBox},
        {.name = "txtPagamento", .caption = "Modalità di pagamento:", .field = Pagamento, .box = ArticleBox},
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
         .trimOnLeave = true},
        {.name = "txtNote", .caption = "Note:", .field = Note, .box = OtherBox},
        {.name = "txtOperatore", .caption = "Operatore / Agente:", .field = Operatore, .box = OtherBox},
        {.name = "lblFile", .control = CardControl::Hidden},
    };
    f.insert(f.end(), own.begin(), own.end());
    return f;
}

TfrmRegistro::TfrmRegistro(QWidget* parent) : CardWindow(parent) {
    head_ = std::make_unique<YearlyHead>(
        YearlyHeadSpec{.names = {"txtGiornoRit", "txtMeseRit", "lblAnnoRit", "lblDataRit", "txtOreRit",
                                 "txtMinutiRit", "lblOraRit"},
                       .dateBox = DateBox,
                       .timeBox = TimeBox,
                       .todayButton = QStringLiteral("impRitiro"),
                       .nowButton = QStringLiteral("impOraRit")},
        [this]() -> const CardForm& { return form(); });

    CardWindowSpec spec;
    spec.objectName = QStringLiteral("frmRegistro");
    spec.caption = QStringLiteral(" Quorvane 3.0 - Registro vendite");
    spec.readyText = QStringLiteral("Pronto per stampare una nuova scheda...");
    spec.help = &helpTopic();
    spec.layout = &kSaleLayout;
    spec.boxes = {
        {QStringLiteral(" Data vendita: "), 0},
        {QStringLiteral(" Ora vendita: "), 0},
        {QStringLiteral(" Articolo venduto "), 0},
        {QStringLiteral(" Cliente "), 1},
        {QStringLiteral(" Altre informazioni "), 1},
    };
    spec.fields = fieldTable();
    spec.duplicate = true;
    // The listings and the export come with the register's grids.
    spec.commands = {
        {{"cmdTrova", QStyle::SP_FileDialogContentsView, "Trova una scheda in archivio.", [this] { cmdTrovaClick(); }}},
        {{"cmdAnteprima", QStyle::SP_FileDialogInfoView, "Visualizza l'anteprima di stampa della scheda corrente.",
          [this] { cmdAnteprimaClick(); }},
         {"cmdStampa", QStyle::SP_ComputerIcon, "Stampa la scheda corrente.", [this] { cmdStampaClick(); }}},
        {{"cmdEsporta", QStyle::SP_DriveFDIcon, "Esporta le schede in archivio in un file di Microsoft Excel.", {}},
         {"cmdRiepGiornaliero", QStyle::SP_FileDialogDetailedView, "Visualizza il riepilogo giornaliero delle vendite.",
          {}},
         {"cmdRiepMensile", QStyle::SP_FileDialogListView, "Visualizza il riepilogo mensile delle vendite.", {}},
         {"cmdRiepAnnuale", QStyle::SP_DirIcon, "Visualizza il riepilogo annuale delle vendite.", {}}},
        {{"cmdEmail", QStyle::SP_MessageBoxInformation,
          "Invia al cliente una e-mail di conferma registrazione dell'acquisto effettuato.",
          [this] { cmdEmailClick(); }}},
    };
    spec.file = [this] { return file(); };
    spec.checks = head_->fieldChecks(kSaleHeadMessages);
    spec.checks.push_back(required(sale::Codice, kSaleCodiceRequired));
    spec.checks.push_back(required(sale::Tipologia, kSaleTipologiaRequired));
    spec.checks.push_back(required(sale::Cliente, kSaleClienteRequired));
    spec.checks.push_back(required(sale::CodFisc, kSaleCodFiscRequired));
    for (CardRule& rule : head_->dateChecks()) spec.checks.push_back(std::move(rule));
    // The pick lists are judged as they stand; the amount follows the money
    // rule even when Save is clicked while it is being typed.
    spec.leaveRulesBeforeSave = false;
    spec.beforeChecks = [this] { head_->beforeSave(); };
    spec.newKeeps = YearlyHead::keptByNew();
    // Today's day and month even when another year is open.
    spec.reset = [this] {
        head_->showNow();
        form().setText(sale::Importo, QStringLiteral("0,00"));
    };
    spec.firstField = sale::GiornoRit;
    spec.duplicateClears = YearlyHead::picks();
    spec.duplicateFocus = sale::GiornoRit;
    spec.appendMessage = kSavedMessage;
    build(std::move(spec));
    form().requireNames(SalePrintPair().sheet.controlNames());
    form().requireNames(SaleEmailControlNames());

    // The sale search loads the chosen sale here; the customer picker fills
    // the customer's fields and the payment, the article picker the article.
    loadsPicksFrom<SalePickTargets>(Marker::Registro);
    CustomerPickTargets::registerTarget(Marker::Registro, [this](const RecordPick& pick) {
        using namespace customer;
        const RecordBuffer& r = pick.record;
        form().setText(sale::Cliente, r.text(Cliente));
        form().setText(sale::CodFisc, r.text(CodFisc));
        form().setText(sale::Zona, r.text(Zona));
        form().setText(sale::Email, r.text(Email));
        form().setText(sale::TelCel, r.text(TelCel));
        form().setText(sale::Recapito, r.text(Recapito));
        form().setText(sale::Pagamento, r.text(Estremi));
    });
    ArticlePickTargets::registerTarget(Marker::Registro, [this](const RecordPick& pick) {
        const RecordBuffer& r = pick.record;
        form().setText(sale::Codice, r.text(product::Codice));
        form().setText(sale::Tipologia, r.text(product::Tipologia));
        form().setText(sale::Descrizione, r.text(product::Descrizione));
        // The unit price with VAT, whatever the quantity discharged.
        form().setText(sale::Importo, r.text(product::Prezzo_con_Iva));
    });
    frmRegistro = this;
}

TfrmRegistro::~TfrmRegistro() {
    ArticlePickTargets::unregisterTarget(Marker::Registro);
    CustomerPickTargets::unregisterTarget(Marker::Registro);
    if (frmRegistro == this) frmRegistro = nullptr;
}

QString TfrmRegistro::file() const {
    return Trim(qobject_cast<QLabel*>(form().named(QStringLiteral("lblFile")))->text());
}

QString TfrmRegistro::year() const { return Trim(form().text(sale::AnnoRit)); }

void TfrmRegistro::openYear(const QString& year) {
    const QString trimmed = Trim(year);
    qobject_cast<QLabel*>(form().named(QStringLiteral("lblFile")))
        ->setText(YearlyFilePath(trimmed, YearlyRegister::Sales));
    setWindowTitle(kSalesCaption + trimmed);
    form().setText(sale::AnnoRit, trimmed);
}

void TfrmRegistro::showFromYearMenu() {
    openedFromMenu();
    show();
    activateWindow();
}

void TfrmRegistro::cmdTrovaClick() {
    // The year's file lies in the program folder.
    TfrmTrovaRegistro search(QFileInfo(file()).fileName(), this);
    search.setMarker(Marker::Registro);
    dialogs().exec(search);
}

void TfrmRegistro::cmdStampaClick() { OpenCardPrintDialog(this, CardDialogKind::Print, SalePrintPair()); }

void TfrmRegistro::cmdAnteprimaClick() { OpenCardPrintDialog(this, CardDialogKind::Preview, SalePrintPair()); }

void TfrmRegistro::cmdEmailClick() {
    const CardValues values = form().values(SaleEmailControlNames());
    for (const SaleEmailRequirement& r : SaleEmailRequirements()) {
        if (Trim(values.value(r.control)).isEmpty()) {
            showWarning(this, r.message);
            form().named(r.control)->setFocus();
            return;
        }
    }
    TMisc::Open(QLatin1Char('"') + SaleMailtoLink(values) + QLatin1Char('"'));
}

void TfrmRegistro::impClienteClick() { OpenPicker(PickerWindow::TrovaClienti, {this, Marker::Registro}); }

void TfrmRegistro::impArticoloClick() {
    OpenPicker(PickerWindow::ImportaMagazzino, {this, Marker::Registro, QStringLiteral("1")});
}

void TfrmRegistro::btnCodFiscClick() { CheckFiscalCodeButton(this, form().text(sale::CodFisc)); }

}  // namespace qv
