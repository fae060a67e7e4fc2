#include "customers/Clienti.h"

#include <QLabel>
#include <QLineEdit>

#include "common/platform/Opener.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/CustomerRecord.h"
#include "common/text/Provinces.h"
#include "common/text/Text.h"
#include "common/ui/card/Cartella.h"
#include "common/ui/card/CustomerActions.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Markers.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/StampaCliente.h"
#include "customers/TrovaClienti.h"
#include "shell/Misc.h"
#include "validators/Validators.h"

namespace qv {

TfrmClienti* frmClienti = nullptr;

namespace {
// The boxes of the form: who the customer is and how to reach and bill them
// on the left; the rest, and the customer's actions, on the right.
enum Box { Personal, Contacts, Other, Actions };
}  // namespace

std::vector<CardField> TfrmClienti::fieldTable() {
    using namespace customer;
    const QStringList provinces = ProvinceCodes();
    // Provinces: trimmed and upper-cased on every key release and again on
    // leaving (a code picked from the list or pasted).
    // Both are captioned "Prov.": a screen reader names each by what it holds.
    auto province = [&](const char* name, int field, const char* spoken) {
        return CardField{.name = QString::fromLatin1(name), .caption = QStringLiteral("Prov."), .field = field,
                         .control = CardControl::Combo, .rule = FieldRule::Code, .box = Personal,
                         .place = {3, true}, .items = provinces, .trimOnLeave = true,
                         .accessibleName = QString::fromUtf8(spoken)};
    };
    // Several buttons share the caption "Controlla": screen readers know them by their hints.
    auto check = [](const char* name, const char* hint, std::function<void()> click) {
        return CardButton{QString::fromLatin1(name), QStringLiteral("Controlla"), QString::fromUtf8(hint), std::move(click)};
    };
    // Return walks the record order, from the notes back to the name.
    std::vector<CardField> f = {
        {.name = "txtCliente", .caption = "Cognome e nome:", .field = Cliente, .box = Personal},
        {.name = "txtDataNasc", .caption = "Data di nascita:", .field = DataNasc, .box = Personal, .place = {14}},
        {.name = "txtComuneNasc", .caption = "Comune di nascita:", .field = ComuneNasc, .box = Personal},
        province("txtProvNasc", ProvNasc, "Provincia di nascita"),
        {.name = "txtSesso", .caption = "Sesso:", .field = Sesso, .rule = FieldRule::UpperCase, .box = Personal,
         .place = {2, true}},
        {.name = "txtRecapito", .caption = "Recapito preferenziale:", .field = Recapito, .box = Personal},
        {.name = "txtIndirizzoRes", .caption = "Residente in Via / Piazza e numero civico:", .field = IndirizzoRes,
         .box = Personal},
        province("txtProvRes", ProvRes, "Provincia di residenza"),
        {.name = "txtComuneRes", .caption = "Comune di residenza:", .field = ComuneRes, .box = Personal},
        {.name = "txtCapRes", .caption = "CAP:", .field = CapRes, .rule = FieldRule::UpperCase, .box = Personal,
         .place = {6, true}},
        {.name = "txtEstremi", .caption = "Modalità di pagamento:", .field = Estremi, .box = Contacts},
        {.name = "txtTelCasa", .caption = "Tel. casa:", .field = TelCasa, .box = Contacts, .place = {16}},
        {.name = "txtTelUff", .caption = "Tel. ufficio:", .field = TelUff, .box = Contacts, .place = {16, true}},
        {.name = "txtTelCel", .caption = "Tel. cellulare:", .field = TelCel, .box = Contacts, .place = {16}},
        {.name = "txtFax", .caption = "Fax:", .field = Fax, .box = Contacts, .place = {16, true}},
        {.name = "txtEmail", .caption = "E-mail:", .field = Email, .rule = FieldRule::EMail, .box = Contacts,
         .trimOnLeave = true,
         .beside = {{"btnEmail", "Invia e-mail", "Invia una e-mail all'indirizzo indicato.", [this] { btnEmailClick(); }}}},
        // The check dialogs take the field's text and trim it themselves; a
        // fiscal code of digits only goes to the VAT-number check.
        {.name = "txtCodFisc", .caption = "Codice fiscale:", .field = CodFisc, .rule = FieldRule::Code,
         .box = Contacts, .place = {18},
         .beside = {check("btnCodFisc", "Controlla il codice fiscale.",
                          [this] { CheckFiscalCodeButton(this, form().text(customer::CodFisc)); })}},
        {.name = "txtCarta", .caption = "Carta di credito n.", .field = Carta, .rule = FieldRule::Digits,
         .box = Contacts, .place = {20},
         .beside = {check("btnCarta", "Controlla il numero di carta di credito.",
                          [this] { OpenCartaDialog(this, form().text(customer::Carta)); })}},
        {.name = "txtScadeCarta", .caption = "Scadenza:", .field = ScadeCarta, .box = Contacts, .place = {8, true}},
        {.name = "txtPartitaIva", .caption = "Partita IVA:", .field = PartitaIva, .rule = FieldRule::Digits,
         .box = Contacts, .place = {13},
         .beside = {check("btnPartitaIva", "Controlla il numero di partita IVA.",
                          [this] { OpenPartitaIvaDialog(this, form().text(customer::PartitaIva)); })}},
        {.name = "txtIban", .caption = "IBAN:", .field = Iban, .rule = FieldRule::Code, .box = Contacts, .place = {29},
         .beside = {check("btnIban", "Controlla l'IBAN.", [this] { OpenIbanDialog(this, form().text(customer::Iban)); })}},
        {.name = "txtDocumento", .caption = "Estremi documento:", .field = Documento, .box = Other},
        {.name = "txtOccupazione", .caption = "Occupazione:", .field = Occupazione, .box = Other},
        {.name = "txtCivile", .caption = "Stato civile:", .field = Civile, .box = Other, .place = {20}},
        {.name = "txtTitoli", .caption = "Titoli e qualifiche:", .field = Titoli, .box = Other},
        {.name = "txtProdotti", .caption = "Prodotti o servizi di interesse:", .field = Prodotti, .box = Other},
        {.name = "txtZona", .caption = "Zona di appartenenza:", .field = Zona, .box = Other, .place = {20}},
        {.name = "txtQuestioni", .caption = "Questioni in sospeso:", .field = Questioni, .box = Other},
        {.name = "txtNote", .caption = "Note:", .field = Note, .box = Other},
        {.name = "chkRicontatta", .caption = "Da ricontattare", .field = Ricontatta, .control = CardControl::Check,
         .box = Other, .hint = "Annota che il cliente è da ricontattare per questioni in sospeso."},
    };
    for (CardField& a : AttachmentFields(File01, Desc01)) f.push_back(std::move(a));
    return f;
}

TfrmClienti::TfrmClienti(QWidget* parent) : CardWindow(parent) {
    CardWindowSpec spec;
    spec.objectName = QStringLiteral("frmClienti");
    spec.caption = QStringLiteral(" Quorvane 3.0 - Anagrafica Clienti");
    spec.readyText = QStringLiteral("Pronto per archiviare una nuova scheda...");
    spec.help = &helpTopic();
    spec.layout = &kCustomerLayout;
    // The customer actions. Each window gets the customer as the card shows
    // it, whether saved or not: the window's own checks judge what is missing.
    auto action = [this](const char* name, const char* caption, const char* hint, const QString& window) {
        return CardButton{QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromUtf8(hint),
                          [this, window] { openAction(window); }, QString::fromUtf8(caption)};
    };
    spec.boxes = {
        {QStringLiteral("Dati anagrafici"), 0},
        {QStringLiteral("Recapiti e dati fiscali"), 0},
        {QStringLiteral("Altre informazioni"), 1},
        // Each "new" beside its summary, two to a row.
        {QStringLiteral("Azioni sul cliente"), 1,
         {action("btnChiamata", "Nuova chiamata", "Registra una nuova chiamata fatta al cliente.",
                 CustomerAction::InserisciTel),
          action("btnRiepChiamate", "Riepilogo chiamate",
                 "Visualizza il riepilogo delle chiamate fatte al cliente in un anno solare.",
                 CustomerAction::ReportTel),
          action("btnVendita", "Nuova vendita", "Registra una nuova vendita conclusa con il cliente.",
                 CustomerAction::InserisciReg),
          action("btnRiepVendite", "Riepilogo vendite",
                 "Visualizza il riepilogo delle vendite concluse con il cliente in un anno solare.",
                 CustomerAction::ValoreTotale),
          action("btnAppuntamento", "Nuovo appuntamento", "Registra un nuovo appuntamento preso con il cliente.",
                 CustomerAction::InserisciSca),
          action("btnRiepAppuntamenti", "Riepilogo appuntamenti",
                 "Visualizza il riepilogo degli appuntamenti presi con il cliente in un anno solare.",
                 CustomerAction::ReportApp)},
         2},
    };
    spec.fields = fieldTable();
    spec.hints.salva = kHintSalva;
    spec.hints.guida = QStringLiteral("Visualizza la pagina della guida riferita all'ambiente di lavoro corrente.");
    spec.hints.esci = QStringLiteral("Esci dalla schermata di lavoro corrente.");
    // The archive's lists, the card's prints, its files. Each window checks
    // what it needs itself (the folder wants a saved card); the card only
    // hands over what it shows.
    spec.commands = {
        {{"cmdTrova", QStyle::SP_FileDialogContentsView, "Trova una scheda in archivio.", [this] { cmdTrovaClick(); }},
         {"cmdRicontatta", QStyle::SP_FileDialogDetailedView, "Visualizza il riepilogo dei clienti da ricontattare.",
          [this] { OpenRecontactList(this); }},
         {"cmdEsporta", QStyle::SP_DriveFDIcon, "Esporta le schede in archivio in un file di Microsoft Excel.",
          [this] { OpenCustomerExport(this); }}},
        {{"cmdStampa", QStyle::SP_ComputerIcon, "Stampa la scheda corrente.", [this] { print(CardOutput::Print); }},
         {"cmdAnteprima", QStyle::SP_FileDialogInfoView, "Visualizza l'anteprima di stampa della scheda corrente.",
          [this] { print(CardOutput::Preview); }},
         {"cmdPDF", QStyle::SP_FileLinkIcon, "Esporta la scheda corrente in formato PDF.",
          [this] { print(CardOutput::Pdf); }}},
        {{"cmdFile", QStyle::SP_DirLinkIcon, "Allega file alla scheda corrente.", [this] { openAttachments(); }},
         {"cmdCartella", QStyle::SP_DirOpenIcon, "Apri la cartella abbinata alla scheda corrente.",
          [this] { OpenCustomerFolder(this, position()->text()); }}},
    };
    spec.file = [] { return programPath(QString::fromLatin1(kCustomerFileName)); };
    spec.checks = {required(customer::Cliente, kClienteRequired), required(customer::CodFisc, kCodFiscRequired)};
    build(std::move(spec));
    form().requireNames(CustomerCardControlNames());

    // The customer search in mode "clienti" (and the recontact list) load the
    // chosen customer here; the attachment dialog in the same mode writes its
    // six labels.
    loadsPicksFrom<CustomerPickTargets>(Marker::Clienti);
    takesAttachments(Marker::Clienti);
    frmClienti = this;
}

TfrmClienti::~TfrmClienti() {
    if (frmClienti == this) frmClienti = nullptr;
}

void TfrmClienti::btnEmailClick() {
    // Percent-encoded: "?", "&" or a line break in the stored address cannot
    // add a recipient, a subject or a body.
    TMisc::Open(QLatin1Char('"') + MailtoLink(form().text(customer::Email)) + QLatin1Char('"'));
}

void TfrmClienti::cmdTrovaClick() {
    TfrmTrovaClienti search(this);
    search.setMarker(Marker::Clienti);
    dialogs().exec(search);
}

void TfrmClienti::openAction(const QString& window) {
    RecordBuffer customer(kCustomerLayout);
    card().storeInto(customer);
    OpenCustomerAction(window, {this, std::move(customer)});
}

void TfrmClienti::print(CardOutput output) {
    PrintCustomerCard(this, form().values(CustomerCardControlNames()), output);
}

void CreateClientiWindow() {
    (new TfrmClienti)->registerUnder(ModuleTile::Clienti);
    // The calls, sales, schedule and profit-summary windows open the customer
    // search as their picker.
    PickerOpeners::registerTarget(PickerWindow::TrovaClienti, [](const PickerRequest& request) {
        TfrmTrovaClienti search(request.parent);
        search.setMarker(request.marker);
        dialogs().exec(search);
    });
}

void DestroyClientiWindow() {
    PickerOpeners::unregisterTarget(PickerWindow::TrovaClienti);
    delete frmClienti;
}

}  // namespace qv
