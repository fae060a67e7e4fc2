/*
 * Runs the calls register card, a yearly card window over one year's calls. fieldTable builds the
 * card's fields in three groups. The call's own fields come first, then the customer rows with the
 * fiscal-code and e-mail buttons, then the notes and the operator. The constructor passes the base
 * the register, the save messages, the box indices and the customer-field mapping, then builds the
 * window spec and sets the required fields. The command handlers each open a modal helper on the
 * stack over this card: search, print or preview, the three listings, or the export. The global
 * frmChiamate points at the live card.
 */
#include "calls/Chiamate.h"

#include "calls/ExpChiamate.h"
#include "calls/RiepAnnualeTel.h"
#include "calls/RiepGiornalieroTel.h"
#include "calls/RiepMensileTel.h"
#include "calls/StampaChiamata.h"
#include "calls/TrovaChiamate.h"
#include "common/platform/Opener.h"
#include "common/records/CallRecord.h"
#include "common/text/Text.h"
#include "common/ui/card/Picks.h"
#include "common/ui/lists/ListingWindow.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Markers.h"
#include "shell/Misc.h"
#include "validators/Validators.h"

namespace qv {

// Set only at the end of the constructor and cleared by the destructor. Callers such as the year
// menu test it for null before use.
TfrmChiamate* frmChiamate = nullptr;

namespace {
// The values index spec.boxes in the constructor, so the two lists must keep the same order:
// DateBox is entry 0 and OtherBox is entry 4.
enum Box { DateBox, TimeBox, CallBox, CustomerBox, OtherBox };
}  // namespace

// Called from the constructor after the base is built, so the lambdas below capture a live this.
// The order of the vector is the card's field order.
std::vector<CardField> TfrmChiamate::fieldTable() {
    using namespace call;
    // Return walks the card from the day to the operator and back.
    std::vector<CardField> f = {
        {.name = "txtOggetto", .caption = "Oggetto della chiamata:", .field = Oggetto, .box = CallBox},
        {.name = "txtProdotti", .caption = "Prodotti e servizi proposti:", .field = Prodotti, .box = CallBox},
        {.name = "txtRisposta", .caption = "Risposta del cliente:", .field = Risposta, .box = CallBox},
        {.name = "txtGrado", .caption = "Grado di interesse:", .field = Grado, .box = CallBox},
        {.name = "txtConclusioni", .caption = "Conclusioni:", .field = Conclusioni, .box = CallBox},
        {.name = "txtDurata", .caption = "Durata:", .field = Durata, .box = CallBox},
    };
    // The only extra button passed to customerRows; pressing it runs btnEmailClick on this card.
    const CardButton email{"btnEmail", "Invia e-mail", "Invia una e-mail all'indirizzo indicato.",
                           [this] { btnEmailClick(); }};
    // customerRows returns the customer group for CustomerBox, with the fiscal-code check as its
    // callback. Its rows are moved in after the six call fields.
    for (CardField& row : customerRows(CustomerBox, [this] { btnCodFiscClick(); }, {email})) {
        f.push_back(std::move(row));
    }
    f.push_back({.name = "txtNote", .caption = "Note:", .field = Note, .box = OtherBox});
    f.push_back({.name = "txtOperatore", .caption = "Operatore / Agente:", .field = Operatore, .box = OtherBox});
    return f;
}

// The customer mapping tells the base which call record fields hold the customer's name, fiscal
// code, zone, contact, mobile and e-mail.
TfrmChiamate::TfrmChiamate(QWidget* parent)
    : YearlyCardWindow({.reg = YearlyRegister::Calls,
                        .yearCaption = kCallsCaption,
                        .messages = kCallHeadMessages,
                        .dateBox = DateBox,
                        .timeBox = TimeBox,
                        .customerMarker = Marker::Chiamate,
                        .customer = {.cliente = call::Cliente,
                                     .codFisc = call::CodFisc,
                                     .zona = call::Zona,
                                     .recapito = call::Recapito,
                                     .telCel = call::TelCel,
                                     .email = call::Email}},
                       parent) {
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
    // withHead receives the full table built by fieldTable.
    spec.fields = withHead(fieldTable());
    spec.duplicate = true;
    spec.commands = registerCommands(QStringLiteral("chiamate"));
    // These two checks come on top of the date and time checks whose texts are in
    // kCallHeadMessages. A card with an empty Oggetto or Cliente gets the matching message.
    buildYearly(std::move(spec), {required(call::Oggetto, kCallOggettoRequired),
                                  required(call::Cliente, kCallClienteRequired)});
    // Registers with the form the control names that the printed sheet reads, such as txtGiornoRit
    // and txtOreRit.
    form().requireNames(CallPrintPair().sheet.controlNames());

    // The call search loads the chosen call here (the customer picker fills
    // the customer's fields).
    loadsPicksFrom<CallPickTargets>(Marker::Chiamate);
    // Runs last, so the global is never seen pointing at a card that is only half built.
    frmChiamate = this;
}

TfrmChiamate::~TfrmChiamate() {
    // The check keeps a newer card's registration from being wiped when an older card is
    // destroyed.
    if (frmChiamate == this) frmChiamate = nullptr;
}

void TfrmChiamate::cmdTrovaClick() {
    // The search is a local over the open year's file and lives only for the modal run.
    TfrmTrovaChiamate search(fileName(), this);
    // Tags the search with the same marker that loadsPicksFrom uses in the constructor, so a
    // picked call comes back to this card.
    search.setMarker(Marker::Chiamate);
    dialogs().exec(search);
}

void TfrmChiamate::cmdStampaClick() { OpenCardPrintDialog(this, CardDialogKind::Print, CallPrintPair()); }

void TfrmChiamate::cmdAnteprimaClick() { OpenCardPrintDialog(this, CardDialogKind::Preview, CallPrintPair()); }

void TfrmChiamate::cmdRiepGiornalieroClick() {
    // CallListing reads the card's file and year through references when the grid fills. The
    // window must not outlive the card, and being a local it does not.
    TfrmRiepGiornalieroTel window(*this, this);
    openListing(window);
}

void TfrmChiamate::cmdRiepMensileClick() {
    TfrmRiepMensileTel window(*this, this);
    openListing(window);
}

void TfrmChiamate::cmdRiepAnnualeClick() {
    TfrmRiepAnnualeTel window(*this, this);
    openListing(window);
}

void TfrmChiamate::cmdEsportaClick() {
    TfrmExpChiamate window(*this, this);
    openListing(window);
}

void TfrmChiamate::btnEmailClick() {
    // Percent-encoded: an address with blanks, "?" or "&" stays one address.
    TMisc::Open(QLatin1Char('"') + MailtoLink(form().text(call::Email)) + QLatin1Char('"'));
}

void TfrmChiamate::btnCodFiscClick() { CheckFiscalCodeButton(this, form().text(call::CodFisc)); }

}  // namespace qv
