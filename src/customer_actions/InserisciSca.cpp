/*
 * Configures the shared entry window for a new appointment or deadline on the schedule register.
 * It writes its own field list with no e-mail, because the appointment layout's names differ from
 * the customer part's. The notice days start at "1" and the cost at "0,00". The date and time are
 * not preset, and completeRecord clears two flags no control shows.
 */
#include "customer_actions/InserisciSca.h"

#include "common/records/AppointmentRecord.h"
#include "common/records/CustomerRecord.h"

namespace qv {

namespace {

// Indexes into c.boxes in its order; appointment fields and notes share AppointmentBox, and only
// the cost and the method go in PaymentBox.
enum Box { DateBox, AppointmentBox, CustomerBox, PaymentBox };

EntryWindowConfig appointmentEntry() {
    using namespace appointment;
    EntryWindowConfig c;
    c.objectName = QStringLiteral("frmInserisciSca");
    c.caption = QStringLiteral(" Registrazione nuovo appuntamento");
    c.instruction =
        QStringLiteral("Compila i campi e premi Applica e chiudi per registrare il nuovo appuntamento.");
    c.heading = QStringLiteral("Scadenzario e Appuntamenti");
    c.layout = &kAppointmentLayout;
    c.reg = YearlyRegister::Schedule;
    c.boxes = {{QStringLiteral(" Data e ora "), 0},
               {QStringLiteral(" Appuntamento "), 0},
               {QStringLiteral(" Cliente "), 1},
               {QStringLiteral(" Pagamento "), 1}};
    // The file's field names are not their meaning: Pagatore is the customer,
    // NumTessera the zone, Anticipi the operator, Complessivo the place,
    // Beneficiario the agent, Dettagli the cause, Officina the payment method.
    c.fields = {
        {.name = "txtAvviso", .caption = "Avvisa n.", .field = Avviso, .rule = FieldRule::Digits,
         .box = AppointmentBox, .place = {4}, .after = "giorni prima della scadenza", .alignment = Qt::AlignHCenter},
        {.name = "txtPagatore", .caption = "Cliente:", .field = Pagatore, .box = CustomerBox},
        {.name = "txtCodFisc", .caption = "C.F.", .field = CodFisc, .rule = FieldRule::Code, .box = CustomerBox,
         .place = {18}},
        {.name = "txtNumTessera", .caption = "Zona:", .field = NumTessera, .box = CustomerBox},
        {.name = "txtTelCel", .caption = "Cel.", .field = TelCel, .box = CustomerBox, .place = {20}},
        {.name = "txtRecapito", .caption = "Recapito:", .field = Recapito, .box = CustomerBox},
        {.name = "txtAnticipi", .caption = "Operatore:", .field = Anticipi, .box = AppointmentBox},
        {.name = "txtComplessivo", .caption = "Luogo app.", .field = Complessivo, .box = AppointmentBox},
        {.name = "txtBeneficiario", .caption = "Agente:", .field = Beneficiario, .box = AppointmentBox},
        {.name = "txtDettagli", .caption = "Causale:", .field = Dettagli, .box = AppointmentBox},
        {.name = "txtNote", .caption = "Note:", .field = Note, .box = AppointmentBox},
        {.name = "txtCosto", .caption = "Importo in euro:", .field = Costo, .rule = FieldRule::Money,
         .box = PaymentBox, .place = {14}, .alignment = Qt::AlignRight, .amountName = "l'importo"},
        {.name = "txtOfficina", .caption = "Mod. pagamento:", .field = Officina, .box = PaymentBox},
    };
    c.headMessages = EntryHeadMessages(QStringLiteral("della scadenza"), QStringLiteral("dell'appuntamento"),
                                       QStringLiteral("i minuti dell'ora dell'appuntamento."),
                                       QStringLiteral("i minuti dell'ora dell'appuntamento usando due cifre."));
    // Order of the messages: notice days, customer, fiscal code, cause. The first empty one stops
    // the save.
    c.required = {
        {Avviso, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso.")},
        {Pagatore, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.")},
        {CodFisc, kEntryCodFiscRequired},
        {Dettagli,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la causale della scadenza.")},
    };
    c.amountField = Costo;
    // "1" means the notice starts at one day before the deadline.
    c.designTexts = {{Avviso, QStringLiteral("1")}, {Costo, kNoAmount}};
    {
        using namespace customer;
        // The namespaces are named out because appointment and customer both declare CodFisc,
        // TelCel and Recapito. There is no e-mail pair, since this window has no e-mail field.
        c.fromCustomer = {{Pagatore, Cliente}, {appointment::CodFisc, customer::CodFisc},
                          {NumTessera, Zona},  {appointment::TelCel, customer::TelCel},
                          {appointment::Recapito, customer::Recapito}, {Officina, Estremi}};
    }
    // Its date and time are chosen, not now's.
    c.datedNow = false;
    // The focus starts on the notice days, the first field of the list.
    c.firstField = Avviso;
    // Awaiting no confirmation and unpaid; no pending issues, expected
    // duration or receipt (the record starts empty).
    c.completeRecord = [](RecordBuffer& record) {
        // These flags overwrite whatever storeInto left, because completeRecord runs after it.
        record.setFlag(DaConfermare, false);
        record.setFlag(Effettuata, false);
    };
    c.savedMessage = kAppointmentEntrySaved;
    return c;
}

}  // namespace

TfrmInserisciSca::TfrmInserisciSca(QWidget* parent) : EntryWindow(appointmentEntry(), parent) {}

}  // namespace qv
