#include "staff/Istruttori.h"

#include <QLabel>
#include <QLineEdit>

#include "common/platform/Clock.h"
#include "common/platform/Opener.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/StaffRecord.h"
#include "common/text/Dates.h"
#include "common/text/Provinces.h"
#include "common/text/Text.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Markers.h"
#include "shell/Misc.h"
#include "staff/DaRinnovare.h"
#include "staff/ExpIstruttori.h"
#include "staff/StampaIstruttore.h"
#include "staff/TrovaIstruttori.h"
#include "validators/Validators.h"

namespace qv {

TfrmIstruttori* frmIstruttori = nullptr;

namespace {

// The boxes of the form, two columns that fit a 1024 by 768 screen: the
// person, how to reach them and their identity document on the left; the
// contract (its required dates in view at the top) and the job's skills and
// payment on the right. The form scrolls for the rest.
enum Box { Personal, Contacts, Document, Contract, Skills };

const QString kDateFormatHint =
    QStringLiteral(".\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");

}  // namespace

QString DecorrenzaMissingMessage(const QString& trimmedText) {
    return QStringLiteral("Attenzione: la data di decorrenza ") + trimmedText + QStringLiteral(" non esiste") +
           kDateFormatHint;
}

QString ScadenzaMissingMessage(const QString& trimmedText) {
    return QStringLiteral("Attenzione: la data di scadenza ") + trimmedText + QStringLiteral(" non esiste") +
           kDateFormatHint;
}

QString IntervalMessage(const QString& trimmedScadenza, const QString& trimmedDecorrenza) {
    return QStringLiteral("Attenzione: la data di scadenza della prossima rata (") + trimmedScadenza +
           QStringLiteral(") non può essere anteriore a quella di decorrenza (") + trimmedDecorrenza +
           QStringLiteral(").\n\r\n\rPer poter salvare la scheda è necessario indicare un intervallo di tempo valido.");
}

std::vector<CardField> TfrmIstruttori::fieldTable() {
    using namespace staff;
    const QStringList provinces = ProvinceCodes();
    // Provinces: trimmed and upper-cased on every key release only; one picked
    // from the list is kept as listed. Both are captioned "Prov.": a screen
    // reader names each by what it holds.
    auto province = [&](const char* name, int field, int box, const char* spoken) {
        return CardField{.name = QString::fromLatin1(name), .caption = QStringLiteral("Prov."), .field = field,
                         .control = CardControl::Combo, .rule = FieldRule::Code, .box = box,
                         .place = {3, true}, .items = provinces, .accessibleName = QString::fromUtf8(spoken)};
    };
    // Several buttons share the caption "Controlla": screen readers know them by their hints.
    auto check = [](const char* name, const char* hint, std::function<void()> click) {
        return CardButton{QString::fromLatin1(name), QStringLiteral("Controlla"), QString::fromUtf8(hint), std::move(click)};
    };
    auto money = [](const char* name, const char* caption, int field, int cap, const char* amountName) {
        return CardField{.name = QString::fromLatin1(name), .caption = QString::fromUtf8(caption), .field = field,
                         .rule = FieldRule::Money, .box = Contract, .place = {16}, .cap = cap,
                         .alignment = Qt::AlignRight, .amountName = QString::fromUtf8(amountName)};
    };
    // Return walks the record order, from the instalment back to the surname.
    std::vector<CardField> f = {
        {.name = "txtCognome", .caption = "Cognome:", .field = Cognome, .box = Personal},
        {.name = "txtNome", .caption = "Nome:", .field = Nome, .box = Personal},
        {.name = "txtCodFisc", .caption = "Codice fiscale:", .field = CodFisc, .rule = FieldRule::Code,
         .box = Personal, .place = {16},
         .beside = {check("btnCodFisc", "Controlla il codice fiscale.",
                          [this] { CheckFiscalCodeButton(this, form().text(staff::CodFisc)); })}},
        {.name = "txtSesso", .caption = "Sesso:", .field = Sesso, .rule = FieldRule::Code, .box = Personal,
         .place = {2, true}},
        {.name = "txtDataNasc", .caption = "Data di nascita:", .field = DataNasc, .box = Personal, .place = {12}},
        {.name = "txtComuneNasc", .caption = "Comune di nascita:", .field = ComuneNasc, .box = Personal},
        province("txtProvNasc", ProvNasc, Personal, "Provincia di nascita"),
        {.name = "txtIva", .caption = "Partita IVA:", .field = Iva, .rule = FieldRule::Digits, .box = Personal,
         .place = {13},
         .beside = {check("btnIva", "Controlla il numero di partita IVA.",
                          [this] { OpenPartitaIvaDialog(this, form().text(staff::Iva)); })}},
        {.name = "txtIndirizzo", .caption = "Via e numero civico:", .field = Indirizzo, .box = Personal},
        {.name = "txtCap", .caption = "CAP:", .field = Cap, .box = Personal, .place = {6, true}},
        {.name = "txtComuneRes", .caption = "Comune di residenza:", .field = ComuneRes, .box = Personal},
        province("txtProvRes", ProvRes, Personal, "Provincia di residenza"),
        {.name = "txtStato", .caption = "Stato civile:", .field = Stato, .box = Personal},
        {.name = "txtFamiliari", .caption = "Giorni e orari disponibilità:", .field = Familiari, .box = Contacts},
        {.name = "txtRecapito", .caption = "Recapito preferenziale:", .field = Recapito, .box = Contacts},
        // The telephones share their rows, each as wide as the room allows.
        {.name = "txtTelCasa", .caption = "Tel. casa:", .field = TelCasa, .box = Contacts},
        {.name = "txtTelCel", .caption = "Tel. cellulare:", .field = TelCel, .box = Contacts, .place = {0, true}},
        {.name = "txtTelUff", .caption = "Tel. ufficio:", .field = TelUff, .box = Contacts},
        {.name = "txtFax", .caption = "Fax:", .field = Fax, .box = Contacts, .place = {0, true}},
        {.name = "txtEmail", .caption = "E-mail:", .field = Email, .rule = FieldRule::EMail, .box = Contacts,
         .beside = {{"btnEmail", "Invia e-mail", "Invia una e-mail all'indirizzo indicato.", [this] { btnEmailClick(); }}}},
        {.name = "txtQualifiche", .caption = "Qualifica principale:", .field = Qualifiche, .box = Skills},
        {.name = "txtProfessione", .caption = "Altri titoli:", .field = Professione, .box = Skills},
        {.name = "txtIban", .caption = "IBAN:", .field = Iban, .rule = FieldRule::Code, .box = Skills, .place = {27},
         .beside = {check("btnIban", "Controlla l'IBAN.", [this] { OpenIbanDialog(this, form().text(staff::Iban)); })}},
        {.name = "txtIntestatario", .caption = "Intestatario C/C:", .field = Intestatario, .box = Skills},
        {.name = "txtBanca", .caption = "Banca:", .field = Banca, .box = Skills},
        {.name = "txtCarta", .caption = "Carta di credito n.", .field = Carta, .rule = FieldRule::Digits,
         .box = Skills, .place = {20},
         .beside = {check("btnCarta", "Controlla il numero di carta di credito.",
                          [this] { OpenCartaDialog(this, form().text(staff::Carta)); })}},
        {.name = "txtScadeCarta", .caption = "Scadenza:", .field = ScadeCarta, .box = Skills, .place = {10}},
        {.name = "txtProdotti", .caption = "Equipaggiamento assegnato:", .field = Prodotti, .box = Skills},
        {.name = "txtPagamento", .caption = "Modalità di pagamento:", .field = Pagamento, .box = Skills},
        {.name = "txtNote", .caption = "Note:", .field = Note, .box = Skills},
        {.name = "txtTipoDoc", .caption = "Tipo di documento:", .field = TipoDoc, .box = Document},
        {.name = "txtNumDoc", .caption = "Numero:", .field = NumDoc, .box = Document},
        {.name = "txtEnteRil", .caption = "Ente di rilascio:", .field = EnteRil, .box = Document},
        {.name = "txtDataRil", .caption = "Data di rilascio:", .field = DataRil, .box = Document, .place = {10}},
        {.name = "txtDataSca", .caption = "Data di scadenza:", .field = DataSca, .box = Document,
         .place = {10, true}},
        {.name = "txtCodice", .caption = "Mansione:", .field = Codice, .box = Contract},
        {.name = "txtCategoria", .caption = "Categoria:", .field = Categoria, .box = Contract},
        {.name = "txtZona", .caption = "Livello:", .field = Zona, .box = Contract},
        {.name = "txtAcquisto", .caption = "Tipo contratto:", .field = Acquisto, .box = Contract},
        {.name = "txtDecorrenza", .caption = "Data assunzione:", .field = Decorrenza, .box = Contract, .place = {12}},
        {.name = "txtScadenza", .caption = "Prossima scadenza:", .field = Scadenza, .box = Contract, .place = {12}},
        {.name = "txtPreavviso", .caption = "Giorni di preavviso:", .field = Preavviso, .rule = FieldRule::Digits,
         .box = Contract, .place = {5}},
        money("txtTotale", "Compenso totale: €", Totale, kFieldWidth, "il compenso totale"),
        {.name = "txtFrazionamento", .caption = "Frazionamento:", .field = Frazionamento, .box = Contract},
        // The instalment's field holds 50 characters; typing stops at 15.
        money("txtRata", "Importo rata: €", Rata, 15, "l'importo della rata"),
    };
    for (CardField& a : AttachmentFields(File01, Desc01)) f.push_back(std::move(a));
    return f;
}

std::vector<CardRule> TfrmIstruttori::saveChecks() {
    using namespace staff;
    // A date is stored as typed: one that would not fit its field whole is
    // refused like one that does not exist.
    auto badDate = [this](int field) {
        const QString text = form().text(field);
        return !IsDate(text) || Trim(text).size() > kStaffLayout.width(field);
    };
    auto trimmed = [this](int field) { return Trim(form().text(field)); };
    return {
        required(Cognome, kCognomeRequired),
        required(Nome, kNomeRequired),
        required(Decorrenza, kDecorrenzaRequired),
        required(Scadenza, kScadenzaRequired),
        {.fails = [=] { return badDate(Decorrenza); }, .focus = Decorrenza, .kind = MessageKind::Plain,
         .messageNow = [=] { return DecorrenzaMissingMessage(trimmed(Decorrenza)); }},
        {.fails = [=] { return badDate(Scadenza); }, .focus = Scadenza, .kind = MessageKind::Plain,
         .messageNow = [=] { return ScadenzaMissingMessage(trimmed(Scadenza)); }},
        // Equal dates pass; the focus stays where it is.
        {.fails = [this] { return ParseDate(form().text(Decorrenza)) > ParseDate(form().text(Scadenza)); },
         .kind = MessageKind::Plain,
         .messageNow = [=] { return IntervalMessage(trimmed(Scadenza), trimmed(Decorrenza)); }},
        // Pasted text gets past the key filter: a notice of anything but a
        // whole number of days that fits its field is not a notice.
        {.fails =
             [=] {
                 const QString notice = trimmed(Preavviso);
                 return notice.isEmpty() || !IsStrANumber(notice) || notice.size() > kStaffLayout.width(Preavviso);
             },
         .message = kPreavvisoRequired, .focus = Preavviso},
    };
}

void TfrmIstruttori::newCardDefaults() {
    const QString today = FormatDate(clock().now().date());
    form().setText(staff::Decorrenza, today);
    form().setText(staff::Scadenza, today);
    form().setText(staff::Preavviso, QStringLiteral("0"));
    form().setText(staff::Totale, QStringLiteral("0,00"));
    form().setText(staff::Rata, QStringLiteral("0,00"));
}

TfrmIstruttori::TfrmIstruttori(QWidget* parent) : CardWindow(parent) {
    CardWindowSpec spec;
    spec.objectName = QStringLiteral("frmIstruttori");
    spec.caption = QStringLiteral(" Quorvane 3.0 - Operatori e Agenti");
    spec.readyText = QStringLiteral("Pronto per salvare una nuova scheda...");
    spec.help = &helpTopic();
    spec.layout = &kStaffLayout;
    spec.boxes = {
        {QStringLiteral("Dati anagrafici"), 0},
        {QStringLiteral("Recapiti e disponibilità"), 0},
        {QStringLiteral("Documento di riconoscimento"), 0},
        {QStringLiteral("Mansione e contratto"), 1},
        {QStringLiteral("Qualifiche e pagamento"), 1},
    };
    spec.fields = fieldTable();
    // Two columns of dense rows: captions wrap a little earlier to leave the
    // fields their room.
    spec.captionChars = 22;
    spec.hints.guida = QStringLiteral("Visualizza la guida in linea.");
    // The archive's search, list and export; the card's print and preview;
    // its files. None of their windows is given anything but what it reads.
    spec.commands = {
        {{"cmdTrova", QStyle::SP_FileDialogContentsView, "Trova una scheda in archivio.", [this] { cmdTrovaClick(); }},
         {"cmdScaduti", QStyle::SP_FileDialogDetailedView,
          "Visualizza il riepilogo dei contratti in scadenza o scaduti.", [this] { OpenRenewalsList(this); }},
         {"cmdEsporta", QStyle::SP_DriveFDIcon, "Esporta le schede in archivio in un file di Microsoft Excel.",
          [this] { OpenStaffExport(this); }}},
        {{"cmdStampa", QStyle::SP_ComputerIcon, "Stampa la scheda corrente.",
          [this] { OpenCardPrintDialog(this, CardDialogKind::Print, StaffPrintPair()); }},
         {"cmdAnteprima", QStyle::SP_FileDialogInfoView, "Visualizza l'anteprima di stampa della scheda corrente.",
          [this] { OpenCardPrintDialog(this, CardDialogKind::Preview, StaffPrintPair()); }}},
        {{"cmdFile", QStyle::SP_DirLinkIcon, "Allega file alla scheda corrente.", [this] { openAttachments(); }}},
    };
    spec.file = [] { return programPath(QString::fromLatin1(kStaffFileName)); };
    spec.checks = saveChecks();
    // A save leaves again only the field being typed in: an amount loaded
    // from the file stays as stored unless the user enters it.
    spec.onlyFocusedFieldLeaves = true;
    spec.reset = [this] { newCardDefaults(); };
    build(std::move(spec));
    form().requireNames(StaffPrintPair().sheet.controlNames());

    // The staff search in mode "istruttori" and the renewals list load the
    // chosen card here; the attachment dialog in the same mode writes its six
    // labels.
    loadsPicksFrom<StaffPickTargets>(Marker::Istruttori);
    takesAttachments(Marker::Istruttori);
    frmIstruttori = this;
}

TfrmIstruttori::~TfrmIstruttori() {
    if (frmIstruttori == this) frmIstruttori = nullptr;
}

void TfrmIstruttori::btnEmailClick() {
    // An empty address still opens a new message. Percent-encoded: "?", "&"
    // or a line break in the stored address cannot add a recipient or a body.
    TMisc::Open(QLatin1Char('"') + MailtoLink(form().text(staff::Email)) + QLatin1Char('"'));
}

void TfrmIstruttori::cmdTrovaClick() {
    TfrmTrovaIstruttori search(this);
    search.setMarker(Marker::Istruttori);
    dialogs().exec(search);
}

void CreateIstruttoriWindow() {
    (new TfrmIstruttori)->registerUnder(ModuleTile::Istruttori);
    // The schedule card opens the staff search as its picker of the agent
    // and of the telephone operator.
    PickerOpeners::registerTarget(PickerWindow::TrovaIstruttori, [](const PickerRequest& request) {
        TfrmTrovaIstruttori search(request.parent);
        search.setMarker(request.marker);
        dialogs().exec(search);
    });
}

void DestroyIstruttoriWindow() {
    PickerOpeners::unregisterTarget(PickerWindow::TrovaIstruttori);
    delete frmIstruttori;
}

}  // namespace qv
