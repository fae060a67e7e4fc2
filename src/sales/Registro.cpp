/*
 * Builds the sales register card on YearlyCardWindow. The constructor passes the base the sales
 * register, the date and time box indices and the customer field mapping. It then describes the
 * window, its five boxes, its fields and its commands in a CardWindowSpec. buildYearly receives
 * that spec with four required fields. The window registers under Marker::Registro for sale search
 * results and article picks, and unregisters the article target when destroyed. The command
 * handlers open the search, print, preview, the three listings and the export, each built on this
 * card. The e-mail command checks its fields before opening a mailto link.
 */
#include "sales/Registro.h"

#include "common/records/ProductRecord.h"
#include "common/records/SaleRecord.h"
#include "common/text/Text.h"
#include "common/ui/card/Picks.h"
#include "common/ui/print/CardPrintDialog.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Markers.h"
#include "sales/ExpRegistro.h"
#include "sales/RiepAnnualeReg.h"
#include "sales/RiepGiornalieroReg.h"
#include "sales/RiepMensileReg.h"
#include "sales/SaleEmail.h"
#include "sales/StampaRegistro.h"
#include "sales/TrovaRegistro.h"
#include "shell/Misc.h"
#include "validators/Validators.h"

namespace qv {

TfrmRegistro* frmRegistro = nullptr;

namespace {
// These indices follow the order of spec.boxes: DateBox is 0, " Data vendita: ", and OtherBox is
// 4, " Altre informazioni ". Reordering one without the other moves fields into the wrong box.
enum Box { DateBox, TimeBox, ArticleBox, CustomerBox, OtherBox };
}  // namespace

// Field order follows the table: article fields, then the customer rows, then notes and operator.
std::vector<CardField> TfrmRegistro::fieldTable() {
    using namespace sale;
    // Return walks the card from the day to the operator and back.
    std::vector<CardField> f = {
        {.name = "txtCodice", .caption = "Codice articolo:", .field = Codice, .box = ArticleBox, .place = {24},
         .beside = {{"impArticolo", "", "Importa i dati dell'articolo dal magazzino.",
                     [this] { impArticoloClick(); }}}},
        {.name = "txtTipologia", .caption = "Tipologia:", .field = Tipologia, .box = ArticleBox},
        {.name = "txtDescrizione", .caption = "Descrizione:", .field = Descrizione, .box = ArticleBox},
        {.name = "txtImporto", .caption = "Importo: €", .field = Importo, .rule = FieldRule::Money, .box = ArticleBox,
         .place = {14}, .alignment = Qt::AlignRight, .amountName = "l'importo"},
        {.name = "txtConsegna", .caption = "Modalità di consegna:", .field = Consegna, .box = ArticleBox},
        {.name = "txtPagamento", .caption = "Modalità di pagamento:", .field = Pagamento, .box = ArticleBox},
    };
    // The customer rows come from the base. Their fiscal-code button is wired to btnCodFiscClick,
    // and each row is moved in after the article fields.
    for (CardField& row : customerRows(CustomerBox, [this] { btnCodFiscClick(); })) f.push_back(std::move(row));
    f.push_back({.name = "txtNote", .caption = "Note:", .field = Note, .box = OtherBox});
    f.push_back({.name = "txtOperatore", .caption = "Operatore / Agente:", .field = Operatore, .box = OtherBox});
    return f;
}

TfrmRegistro::TfrmRegistro(QWidget* parent)
    : YearlyCardWindow({.reg = YearlyRegister::Sales,
                        .yearCaption = kSalesCaption,
                        .messages = kSaleHeadMessages,
                        .dateBox = DateBox,
                        .timeBox = TimeBox,
                        .customerMarker = Marker::Registro,
                        .customer = {.cliente = sale::Cliente,
                                     .codFisc = sale::CodFisc,
                                     .zona = sale::Zona,
                                     .recapito = sale::Recapito,
                                     .telCel = sale::TelCel,
                                     .email = sale::Email,
                                     .pagamento = sale::Pagamento}},
                       parent) {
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
    // withHead receives the whole table, so the fields it contributes are merged with these in one
    // list.
    spec.fields = withHead(fieldTable());
    spec.duplicate = true;
    // The e-mail command is appended after the register's common commands, so it is last.
    spec.commands = registerCommands(QStringLiteral("vendite"));
    spec.commands.push_back(
        {{"cmdEmail", QStyle::SP_MessageBoxInformation,
          "Invia al cliente una e-mail di conferma registrazione dell'acquisto effettuato.",
          [this] { cmdEmailClick(); }}});
    // A new card has no amount yet; the day and month are today's even when
    // another year is open.
    spec.reset = [this] { form().setText(sale::Importo, QStringLiteral("0,00")); };
    // The fiscal code is required here, unlike on the calls card.
    buildYearly(std::move(spec), {required(sale::Codice, kSaleCodiceRequired),
                                  required(sale::Tipologia, kSaleTipologiaRequired),
                                  required(sale::Cliente, kSaleClienteRequired),
                                  required(sale::CodFisc, kSaleCodFiscRequired)});
    // The print sheet and the e-mail read controls by name. These calls run after buildYearly,
    // once the fields exist.
    form().requireNames(SalePrintPair().sheet.controlNames());
    form().requireNames(SaleEmailControlNames());

    // The sale search loads the chosen sale here, the article picker the
    // article (the customer picker fills the customer's fields and the
    // payment).
    loadsPicksFrom<SalePickTargets>(Marker::Registro);
    // The lambda captures this, which is why the destructor unregisters the target.
    ArticlePickTargets::registerTarget(Marker::Registro, [this](const RecordPick& pick) {
        const RecordBuffer& r = pick.record;
        // Only code, type, description and price are copied; the card's other fields keep their
        // values.
        form().setText(sale::Codice, r.text(product::Codice));
        form().setText(sale::Tipologia, r.text(product::Tipologia));
        form().setText(sale::Descrizione, r.text(product::Descrizione));
        // The unit price with VAT, whatever the quantity discharged.
        form().setText(sale::Importo, r.text(product::Prezzo_con_Iva));
    });
    // The global is set last, once the window is fully built.
    frmRegistro = this;
}

TfrmRegistro::~TfrmRegistro() {
    ArticlePickTargets::unregisterTarget(Marker::Registro);
    if (frmRegistro == this) frmRegistro = nullptr;
}

void TfrmRegistro::cmdTrovaClick() {
    // The search gets this card's current file, so it searches the year that is open.
    TfrmTrovaRegistro search(fileName(), this);
    search.setMarker(Marker::Registro);
    dialogs().exec(search);
}

void TfrmRegistro::cmdStampaClick() { OpenCardPrintDialog(this, CardDialogKind::Print, SalePrintPair()); }

void TfrmRegistro::cmdAnteprimaClick() { OpenCardPrintDialog(this, CardDialogKind::Preview, SalePrintPair()); }

void TfrmRegistro::cmdEmailClick() {
    const CardValues values = form().values(SaleEmailControlNames());
    // The requirements are checked in their listed order. The first one whose trimmed field is
    // empty shows its warning, takes the focus and stops the e-mail.
    for (const SaleEmailRequirement& r : SaleEmailRequirements()) {
        if (Trim(values.value(r.control)).isEmpty()) {
            showWarning(this, r.message);
            form().named(r.control)->setFocus();
            return;
        }
    }
    // The mailto link is wrapped in double quotes before it is passed to TMisc::Open.
    TMisc::Open(QLatin1Char('"') + SaleMailtoLink(values) + QLatin1Char('"'));
}

void TfrmRegistro::cmdRiepGiornalieroClick() {
    // Each listing window lives on the stack, is built from this card, and is freed when the
    // handler returns.
    TfrmRiepGiornalieroReg window(*this, this);
    openListing(window);
}

void TfrmRegistro::cmdRiepMensileClick() {
    TfrmRiepMensileReg window(*this, this);
    openListing(window);
}

void TfrmRegistro::cmdRiepAnnualeClick() {
    TfrmRiepAnnualeReg window(*this, this);
    openListing(window);
}

void TfrmRegistro::cmdEsportaClick() {
    TfrmExpRegistro window(*this, this);
    openListing(window);
}

void TfrmRegistro::impArticoloClick() {
    OpenPicker(PickerWindow::ImportaMagazzino, {this, Marker::Registro, QStringLiteral("1")});
}

// The check receives the fiscal code as currently shown on the card.
void TfrmRegistro::btnCodFiscClick() { CheckFiscalCodeButton(this, form().text(sale::CodFisc)); }

}  // namespace qv
