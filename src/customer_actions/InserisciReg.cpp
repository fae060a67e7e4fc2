/*
 * Configures the shared entry window for a new sale and passes that configuration to EntryWindow.
 * It picks the sales layout and register and four boxes. The sale's own fields come first, then
 * the shared customer part. It sets the required checks, the amount field with its "0,00" start
 * and the fields the card pre-fills, which add the payment method taken from the customer's
 * Estremi.
 */
#include "customer_actions/InserisciReg.h"

#include "common/records/CustomerRecord.h"
#include "common/records/SaleRecord.h"

namespace qv {

namespace {

// The enum values are indexes into c.boxes and follow its order; DateBox must stay at 0, where the
// head puts the date and time.
enum Box { DateBox, SaleBox, CustomerBox, OtherBox };

// Positional: the order must match CustomerPartFields' members, cliente through note.
const CustomerPartFields kCustomerPart{sale::Cliente, sale::CodFisc, sale::Zona,      sale::TelCel,
                                       sale::Recapito, sale::Email,  sale::Operatore, sale::Note};

EntryWindowConfig saleEntry() {
    using namespace sale;
    EntryWindowConfig c;
    c.objectName = QStringLiteral("frmInserisciReg");
    c.caption = QStringLiteral(" Registrazione nuova vendita");
    c.instruction = QStringLiteral("Compila i campi e premi Applica e chiudi per registrare la nuova vendita.");
    c.heading = QStringLiteral("Registro vendite");
    c.layout = &kSaleLayout;
    c.reg = YearlyRegister::Sales;
    c.boxes = {{QStringLiteral(" Data e ora "), 0},
               {QStringLiteral(" Vendita "), 0},
               {QStringLiteral(" Cliente "), 1},
               {QStringLiteral(" Altre informazioni "), 1}};
    // Here the description comes before the type, unlike on the sales card.
    c.fields = {
        {.name = "txtCodice", .caption = "Codice art.", .field = Codice, .box = SaleBox},
        {.name = "txtDescrizione", .caption = "Descriz.", .field = Descrizione, .box = SaleBox},
        {.name = "txtTipologia", .caption = "Tipo:", .field = Tipologia, .box = SaleBox},
        {.name = "txtConsegna", .caption = "Consegna:", .field = Consegna, .box = SaleBox},
        {.name = "txtImporto", .caption = "Importo: €", .field = Importo, .rule = FieldRule::Money, .box = SaleBox,
         .place = {14}, .alignment = Qt::AlignRight, .amountName = "l'importo"},
        {.name = "txtPagamento", .caption = "Mod. pagamento:", .field = Pagamento, .box = SaleBox},
    };
    // Appended after the sale fields, so Return walks the sale box before the customer.
    for (CardField& f : CustomerPart(kCustomerPart, CustomerBox, OtherBox)) c.fields.push_back(std::move(f));
    c.headMessages = EntryHeadMessages(QStringLiteral("della vendita"), QStringLiteral("della vendita"),
                                       QStringLiteral("i minuti primi dell'ora della vendita."),
                                       QStringLiteral("i minuti prima dell'ora della vendita usando due cifre."));
    // Checked in this order after the head, so a missing article code is reported before a missing
    // customer.
    c.required = {
        {Codice, QStringLiteral(
                     "Attenzione: per salvare la scheda è necessario indicare il codice dell'articolo venduto.")},
        {Tipologia,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la tipologia dell'articolo venduto.")},
        {Cliente, kEntryClienteRequired},
        {CodFisc, kEntryCodFiscRequired},
    };
    c.amountField = Importo;
    c.designTexts = {{Importo, kNoAmount}};
    c.fromCustomer = CustomerPartFills(kCustomerPart);
    // An extra fill besides the six shared ones: the customer's Estremi becomes the sale's payment
    // method.
    c.fromCustomer.push_back({Pagamento, customer::Estremi});
    c.firstField = Codice;
    c.savedMessage = kSaleEntrySaved;
    return c;
}

}  // namespace

TfrmInserisciReg::TfrmInserisciReg(QWidget* parent) : EntryWindow(saleEntry(), parent) {}

}  // namespace qv
