/*
 * Configures the shared entry window for a new call on the calls register: six call fields, then
 * the shared customer part. It sets no amount field and no design texts, so nothing starts at
 * "0,00". The date and time are left at the default of now.
 */
#include "customer_actions/InserisciTel.h"

#include "common/records/CallRecord.h"

namespace qv {

namespace {

// Indexes into c.boxes in its order; DateBox must stay 0 for the head.
enum Box { DateBox, CallBox, CustomerBox, OtherBox };

// Positional, in CustomerPartFields' member order.
const CustomerPartFields kCustomerPart{call::Cliente, call::CodFisc, call::Zona,      call::TelCel,
                                       call::Recapito, call::Email,  call::Operatore, call::Note};

EntryWindowConfig callEntry() {
    using namespace call;
    EntryWindowConfig c;
    c.objectName = QStringLiteral("frmInserisciTel");
    c.caption = QStringLiteral(" Registrazione nuova chiamata");
    c.instruction = QStringLiteral("Compila i campi e premi Applica e chiudi per registrare la nuova chiamata.");
    c.heading = QStringLiteral("Registro chiamate");
    c.layout = &kCallLayout;
    c.reg = YearlyRegister::Calls;
    c.boxes = {{QStringLiteral(" Data e ora "), 0},
               {QStringLiteral(" Chiamata "), 0},
               {QStringLiteral(" Cliente "), 1},
               {QStringLiteral(" Altre informazioni "), 1}};
    c.fields = {
        {.name = "txtOggetto", .caption = "Oggetto:", .field = Oggetto, .box = CallBox},
        {.name = "txtProdotti", .caption = "Prodotti:", .field = Prodotti, .box = CallBox},
        {.name = "txtRisposta", .caption = "Risposta:", .field = Risposta, .box = CallBox},
        {.name = "txtGrado", .caption = "Interesse:", .field = Grado, .box = CallBox},
        {.name = "txtConclusioni", .caption = "Conclusioni:", .field = Conclusioni, .box = CallBox},
        {.name = "txtDurata", .caption = "Durata:", .field = Durata, .box = CallBox},
    };
    // The customer fields follow the call fields in Return's order.
    for (CardField& f : CustomerPart(kCustomerPart, CustomerBox, OtherBox)) c.fields.push_back(std::move(f));
    c.headMessages = EntryHeadMessages(QStringLiteral("della chiamata"), QStringLiteral("della chiamata"),
                                       QStringLiteral("i minuti primi dell'ora della chiamata."),
                                       QStringLiteral("i minuti prima dell'ora della chiamata usando due cifre."));
    // Only the subject and the customer's name and fiscal code are required; the other call fields
    // may be saved empty.
    c.required = {
        {Oggetto, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'oggetto della chiamata.")},
        {Cliente, kEntryClienteRequired},
        {CodFisc, kEntryCodFiscRequired},
    };
    // Only the six shared fills, with no extra as in the sales window.
    c.fromCustomer = CustomerPartFills(kCustomerPart);
    c.firstField = Oggetto;
    c.savedMessage = kCallEntrySaved;
    return c;
}

}  // namespace

TfrmInserisciTel::TfrmInserisciTel(QWidget* parent) : EntryWindow(callEntry(), parent) {}

}  // namespace qv
