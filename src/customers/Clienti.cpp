#include "customers/Clienti.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>
#include <functional>
#include <utility>

#include "common/CustomerRecord.h"
#include "common/Provinces.h"
#include "common/Text.h"
#include "common/ui/DialogParts.h"
#include "common/ui/Dialogs.h"
#include "common/ui/FieldRules.h"
#include "common/ui/FormRows.h"
#include "common/ui/ModuleWindows.h"
#include "common/ui/RegisterCard.h"
#include "customers/AllegaCartella.h"
#include "customers/Cartella.h"
#include "customers/ClientiCard.h"
#include "customers/CustomerPick.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/StampaCliente.h"
#include "customers/TrovaClienti.h"
#include "common/ui/ImageButton.h"
#include "shell/Guida.h"
#include "shell/Misc.h"
#include "validators/Validators.h"

namespace qv {

TfrmClienti* frmClienti = nullptr;

namespace {

const QString kClientiMarker = QStringLiteral("clienti");

using Controls = TfrmClienti::Controls;

enum class Section { Personal, Contacts, Other };

// Where a field goes: its box, and its width in characters (0: the room left
// on its row, for names, addresses and notes) or its place beside the field
// before it (a province beside its town).
struct Place {
    Section section;
    FieldPlace at = {};
};

// One edit field of the card, in record order (the order of the Return
// chain, of Tab and of the rows too). Exactly one of edit and combo is set.
struct CardField {
    QLineEdit* Controls::*edit;
    QComboBox* Controls::*combo;
    const char* name;
    const char* label;
    customer::Field field;  // its width caps the typing
    FieldRule rule;
    Place place;
};

constexpr Section P = Section::Personal;
constexpr Section C = Section::Contacts;
constexpr Section O = Section::Other;

const CardField kFields[] = {
    {&Controls::txtCliente, nullptr, "txtCliente", "Cognome e nome:", customer::Cliente, FieldRule::Plain, {P}},
    {&Controls::txtDataNasc, nullptr, "txtDataNasc", "Data di nascita:", customer::DataNasc, FieldRule::Plain,
     {P, {14}}},
    {&Controls::txtComuneNasc, nullptr, "txtComuneNasc", "Comune di nascita:", customer::ComuneNasc,
     FieldRule::Plain, {P}},
    {nullptr, &Controls::txtProvNasc, "txtProvNasc", "Prov.", customer::ProvNasc, FieldRule::Code, {P, {3, true}}},
    {&Controls::txtSesso, nullptr, "txtSesso", "Sesso:", customer::Sesso, FieldRule::UpperCase, {P, {2, true}}},
    {&Controls::txtRecapito, nullptr, "txtRecapito", "Recapito preferenziale:", customer::Recapito,
     FieldRule::Plain, {P}},
    {&Controls::txtIndirizzoRes, nullptr, "txtIndirizzoRes", "Residente in Via / Piazza e numero civico:",
     customer::IndirizzoRes, FieldRule::Plain, {P}},
    {nullptr, &Controls::txtProvRes, "txtProvRes", "Prov.", customer::ProvRes, FieldRule::Code, {P, {3, true}}},
    {&Controls::txtComuneRes, nullptr, "txtComuneRes", "Comune di residenza:", customer::ComuneRes,
     FieldRule::Plain, {P}},
    {&Controls::txtCapRes, nullptr, "txtCapRes", "CAP:", customer::CapRes, FieldRule::UpperCase, {P, {6, true}}},
    {&Controls::txtEstremi, nullptr, "txtEstremi", "Modalità di pagamento:", customer::Estremi, FieldRule::Plain,
     {C}},
    {&Controls::txtTelCasa, nullptr, "txtTelCasa", "Tel. casa:", customer::TelCasa, FieldRule::Plain, {C, {16}}},
    {&Controls::txtTelUff, nullptr, "txtTelUff", "Tel. ufficio:", customer::TelUff, FieldRule::Plain,
     {C, {16, true}}},
    {&Controls::txtTelCel, nullptr, "txtTelCel", "Tel. cellulare:", customer::TelCel, FieldRule::Plain, {C, {16}}},
    {&Controls::txtFax, nullptr, "txtFax", "Fax:", customer::Fax, FieldRule::Plain, {C, {16, true}}},
    {&Controls::txtEmail, nullptr, "txtEmail", "E-mail:", customer::Email, FieldRule::EMail, {C}},
    {&Controls::txtCodFisc, nullptr, "txtCodFisc", "Codice fiscale:", customer::CodFisc, FieldRule::Code, {C, {18}}},
    {&Controls::txtCarta, nullptr, "txtCarta", "Carta di credito n.", customer::Carta, FieldRule::Digits, {C, {20}}},
    {&Controls::txtScadeCarta, nullptr, "txtScadeCarta", "Scadenza:", customer::ScadeCarta, FieldRule::Plain,
     {C, {8, true}}},
    {&Controls::txtPartitaIva, nullptr, "txtPartitaIva", "Partita IVA:", customer::PartitaIva, FieldRule::Digits,
     {C, {13}}},
    {&Controls::txtIban, nullptr, "txtIban", "IBAN:", customer::Iban, FieldRule::Code, {C, {29}}},
    {&Controls::txtDocumento, nullptr, "txtDocumento", "Estremi documento:", customer::Documento, FieldRule::Plain,
     {O}},
    {&Controls::txtOccupazione, nullptr, "txtOccupazione", "Occupazione:", customer::Occupazione, FieldRule::Plain,
     {O}},
    {&Controls::txtCivile, nullptr, "txtCivile", "Stato civile:", customer::Civile, FieldRule::Plain, {O, {20}}},
    {&Controls::txtTitoli, nullptr, "txtTitoli", "Titoli e qualifiche:", customer::Titoli, FieldRule::Plain, {O}},
    {&Controls::txtProdotti, nullptr, "txtProdotti", "Prodotti o servizi di interesse:", customer::Prodotti,
     FieldRule::Plain, {O}},
    {&Controls::txtZona, nullptr, "txtZona", "Zona di appartenenza:", customer::Zona, FieldRule::Plain, {O, {20}}},
    {&Controls::txtQuestioni, nullptr, "txtQuestioni", "Questioni in sospeso:", customer::Questioni,
     FieldRule::Plain, {O}},
    {&Controls::txtNote, nullptr, "txtNote", "Note:", customer::Note, FieldRule::Plain, {O}},
};

const std::pair<QLabel * Controls::*, const char*> kAttachmentLabels[] = {
    {&Controls::lblFile01, "lblFile01"}, {&Controls::lblFile02, "lblFile02"}, {&Controls::lblFile03, "lblFile03"},
    {&Controls::lblDesc01, "lblDesc01"}, {&Controls::lblDesc02, "lblDesc02"}, {&Controls::lblDesc03, "lblDesc03"},
};

QWidget* fieldOf(const Controls& ui, const CardField& def) {
    if (def.edit) return ui.*(def.edit);
    return ui.*(def.combo);
}

QPushButton* textButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    QPushButton* button = DialogButton(parent, QString::fromLatin1(name), caption);
    setHint(button, hint);
    return button;
}

}  // namespace

TfrmClienti::TfrmClienti(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Quorvane 3.0 - Anagrafica Clienti"));

    auto* root = new QVBoxLayout(this);
    root->addWidget(buildCommands());
    root->addWidget(buildFields(), 1);

    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("shpInfo"));
    strip->setAutoFillBackground(true);
    strip->setStyleSheet(QStringLiteral("#shpInfo { background-color: #2f4f6f; } QLabel { color: white; }"));
    auto* stripLayout = new QHBoxLayout(strip);
    ui.panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), strip);
    ui.panInfo->setObjectName(QStringLiteral("panInfo"));
    stripLayout->addWidget(ui.panInfo);
    root->addWidget(strip);

    // Attachment paths and descriptions: kept in the card, never shown.
    for (const auto& [member, name] : kAttachmentLabels) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->hide();
        ui.*member = label;
    }

    applyRules();
    createCard();
    card_->newCard();
    installStatusHints(this, ui.panInfo, findChildren<QWidget*>(QStringLiteral("background")) << this << strip);
    // The customer search in mode "clienti" loads the chosen customer here.
    CustomerPickTargets::registerTarget(
        kClientiMarker, [this](const CustomerPick& pick) { card_->loadRecord(pick.record, pick.recordNumber); });
    frmClienti = this;
}

TfrmClienti::~TfrmClienti() {
    CustomerPickTargets::unregisterTarget(kClientiMarker);
    if (frmClienti == this) frmClienti = nullptr;
}

QWidget* TfrmClienti::buildFields() {
    // Two columns: who the customer is and how to reach and bill them on the
    // left; the rest, and the customer's actions, on the right. The fields
    // keep their height; what is left of the window stays below them.
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("background"));
    auto* columns = new QHBoxLayout(area);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    const QString titles[] = {QStringLiteral("Dati anagrafici"), QStringLiteral("Recapiti e dati fiscali"),
                              QStringLiteral("Altre informazioni")};
    QGroupBox* boxes[3];
    std::unique_ptr<FormRows> rows[3];
    for (int i = 0; i < 3; ++i) {
        boxes[i] = new QGroupBox(titles[i], area);
        boxes[i]->setObjectName(QStringLiteral("background"));
        rows[i] = std::make_unique<FormRows>(boxes[i]);
    }
    left->addWidget(boxes[0]);
    left->addWidget(boxes[1]);
    left->addStretch(1);
    right->addWidget(boxes[2]);
    right->addWidget(buildButtons());
    right->addStretch(1);

    for (const CardField& def : kFields) {
        const int section = static_cast<int>(def.place.section);
        QGroupBox* box = boxes[section];
        const QString caption = QString::fromUtf8(def.label);
        QWidget* field;
        if (def.edit) {
            auto* edit = new QLineEdit(box);
            ui.*(def.edit) = edit;
            field = edit;
        } else {
            auto* combo = new QComboBox(box);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->addItems(ProvinceCodes());
            // Typing stays what the user types: inline completion would
            // fight the upper-casing on every key release.
            combo->setCompleter(nullptr);
            ui.*(def.combo) = combo;
            field = combo;
        }
        field->setObjectName(QString::fromLatin1(def.name));
        field->setAccessibleName(caption);
        rows[section]->addField(field, caption, def.place.at);
    }

    ui.chkRicontatta = new QCheckBox(QStringLiteral("Da ricontattare"), boxes[2]);
    ui.chkRicontatta->setObjectName(QStringLiteral("chkRicontatta"));
    ui.chkRicontatta->setAccessibleName(ui.chkRicontatta->text());
    setHint(ui.chkRicontatta, QStringLiteral("Annota che il cliente è da ricontattare per questioni in sospeso."));
    rows[2]->addRow(ui.chkRicontatta);

    // The check and e-mail buttons sit beside their fields.
    struct Beside {
        QLineEdit* field;
        const char* name;
        const char* caption;
        const char* hint;
    };
    const Beside beside[] = {
        {ui.txtEmail, "btnEmail", "Invia e-mail", "Invia una e-mail all'indirizzo indicato."},
        {ui.txtCodFisc, "btnCodFisc", "Controlla", "Controlla il codice fiscale."},
        {ui.txtCarta, "btnCarta", "Controlla", "Controlla il numero di carta di credito."},
        {ui.txtPartitaIva, "btnPartitaIva", "Controlla", "Controlla il numero di partita IVA."},
        {ui.txtIban, "btnIban", "Controlla", "Controlla l'IBAN."},
    };
    for (const Beside& b : beside) {
        auto* button = textButton(boxes[1], b.name, QString::fromUtf8(b.caption), QString::fromUtf8(b.hint));
        // Several buttons share the caption "Controlla": name them by what they check.
        button->setAccessibleName(QString::fromUtf8(b.hint));
        rows[1]->addBeside(b.field, button);
    }
    for (auto& r : rows) r->finish();
    // The two boxes of the left column start their fields at one line.
    FormRows::alignCaptions({rows[0].get(), rows[1].get()});
    auto* children = boxes[1];
    connect(children->findChild<QPushButton*>(QStringLiteral("btnEmail")), &QPushButton::clicked, this,
            &TfrmClienti::btnEmailClick);
    // The check dialogs take the field's text and trim it themselves; a
    // fiscal code of digits only goes to the VAT-number check.
    connect(children->findChild<QPushButton*>(QStringLiteral("btnCodFisc")), &QPushButton::clicked, this,
            [this] { CheckFiscalCodeButton(this, ui.txtCodFisc->text()); });
    connect(children->findChild<QPushButton*>(QStringLiteral("btnPartitaIva")), &QPushButton::clicked, this,
            [this] { OpenPartitaIvaDialog(this, ui.txtPartitaIva->text()); });
    connect(children->findChild<QPushButton*>(QStringLiteral("btnCarta")), &QPushButton::clicked, this,
            [this] { OpenCartaDialog(this, ui.txtCarta->text()); });
    connect(children->findChild<QPushButton*>(QStringLiteral("btnIban")), &QPushButton::clicked, this,
            [this] { OpenIbanDialog(this, ui.txtIban->text()); });
    return area;
}

QWidget* TfrmClienti::buildCommands() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("background"));
    auto* row = new QHBoxLayout(bar);
    struct Command {
        const char* name;
        QStyle::StandardPixmap icon;
        QString hint;
    };
    auto add = [&](std::initializer_list<Command> group) {
        for (const Command& c : group) row->addWidget(CommandButton(bar, QString::fromLatin1(c.name), c.icon, c.hint));
    };
    constexpr int kGroupGap = 18;
    // Left to right: browsing around the position, new and save, the
    // archive's lists, the card's prints, its files; help and exit at the
    // right.
    add({{"cmdPrimo", QStyle::SP_MediaSkipBackward, kHintPrimo},
         {"cmdIndietro", QStyle::SP_MediaSeekBackward, kHintIndietro}});
    // Framed and white, so that an empty position is seen too.
    ui.lblPosizione = new QLabel(bar);
    ui.lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    ui.lblPosizione->setMinimumWidth(72);
    ui.lblPosizione->setFixedHeight(32);
    ui.lblPosizione->setAlignment(Qt::AlignCenter);
    ui.lblPosizione->setStyleSheet(QStringLiteral(
        "#lblPosizione { background: white; border: 1px solid #7f8c99; border-radius: 3px; "
        "font-weight: bold; padding: 0 6px; }"));
    ui.lblPosizione->setAccessibleName(QStringLiteral("Posizione della scheda in archivio"));
    row->addWidget(ui.lblPosizione);
    add({{"cmdAvanti", QStyle::SP_MediaSeekForward, kHintAvanti},
         {"cmdUltimo", QStyle::SP_MediaSkipForward, kHintUltimo}});
    row->addSpacing(kGroupGap);
    add({{"cmdNuovo", QStyle::SP_FileIcon, kHintNuovo}, {"cmdSalva", QStyle::SP_DialogSaveButton, kHintSalva}});
    row->addSpacing(kGroupGap);
    add({{"cmdTrova", QStyle::SP_FileDialogContentsView, QStringLiteral("Trova una scheda in archivio.")},
         {"cmdRicontatta", QStyle::SP_FileDialogDetailedView,
          QStringLiteral("Visualizza il riepilogo dei clienti da ricontattare.")},
         {"cmdEsporta", QStyle::SP_DriveFDIcon,
          QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")}});
    row->addSpacing(kGroupGap);
    add({{"cmdStampa", QStyle::SP_ComputerIcon, QStringLiteral("Stampa la scheda corrente.")},
         {"cmdAnteprima", QStyle::SP_FileDialogInfoView,
          QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente.")},
         {"cmdPDF", QStyle::SP_FileLinkIcon, QStringLiteral("Esporta la scheda corrente in formato PDF.")}});
    row->addSpacing(kGroupGap);
    add({{"cmdFile", QStyle::SP_DirLinkIcon, QStringLiteral("Allega file alla scheda corrente.")},
         {"cmdCartella", QStyle::SP_DirOpenIcon, QStringLiteral("Apri la cartella abbinata alla scheda corrente.")}});
    row->addStretch(1);
    add({{"cmdGuida", QStyle::SP_DialogHelpButton,
          QStringLiteral("Visualizza la pagina della guida riferita all'ambiente di lavoro corrente.")},
         {"cmdEsci", QStyle::SP_DialogCloseButton, QStringLiteral("Esci dalla schermata di lavoro corrente.")}});

    // Each window checks what it needs itself (the folder wants a saved
    // card); the card only hands over what it shows.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"cmdTrova", [this] { cmdTrovaClick(); }},
        {"cmdRicontatta", [this] { OpenRecontactList(this); }},
        {"cmdEsporta", [this] { OpenCustomerExport(this); }},
        {"cmdStampa", [this] { PrintCustomerCard(this, CardOutput::Print); }},
        {"cmdAnteprima", [this] { PrintCustomerCard(this, CardOutput::Preview); }},
        {"cmdPDF", [this] { PrintCustomerCard(this, CardOutput::Pdf); }},
        {"cmdFile", [this] { OpenCardAttachments(this, kClientiMarker); }},
        {"cmdCartella", [this] { OpenCustomerFolder(this, ui.lblPosizione->text()); }},
        {"cmdGuida", [this] { cmdGuidaClick(); }},
        {"cmdEsci", [this] { close(); }},
    };
    for (const auto& [name, action] : actions) {
        connect(bar->findChild<QAbstractButton*>(QString::fromLatin1(name)), &QAbstractButton::clicked, this, action);
    }
    return bar;
}

QWidget* TfrmClienti::buildButtons() {
    // The customer actions, each "new" above its summary; their windows come
    // with the calls, sales and schedule registers.
    auto* box = new QGroupBox(QStringLiteral("Azioni sul cliente"), this);
    box->setObjectName(QStringLiteral("background"));
    auto* grid = new QGridLayout(box);
    struct Action {
        const char* name;
        const char* caption;
        const char* hint;
    };
    const Action actions[] = {
        {"btnChiamata", "Nuova chiamata", "Registra una nuova chiamata fatta al cliente."},
        {"btnVendita", "Nuova vendita", "Registra una nuova vendita conclusa con il cliente."},
        {"btnAppuntamento", "Nuovo appuntamento", "Registra un nuovo appuntamento preso con il cliente."},
        {"btnRiepChiamate", "Riepilogo chiamate",
         "Visualizza il riepilogo delle chiamate fatte al cliente in un anno solare."},
        {"btnRiepVendite", "Riepilogo vendite",
         "Visualizza il riepilogo delle vendite concluse con il cliente in un anno solare."},
        {"btnRiepAppuntamenti", "Riepilogo appuntamenti",
         "Visualizza il riepilogo degli appuntamenti presi con il cliente in un anno solare."},
    };
    int i = 0;
    for (const Action& a : actions) {
        grid->addWidget(textButton(box, a.name, QString::fromUtf8(a.caption), QString::fromUtf8(a.hint)), i / 3,
                        i % 3);
        ++i;
    }
    return box;
}

void TfrmClienti::applyRules() {
    const int count = static_cast<int>(std::size(kFields));
    for (int i = 0; i < count; ++i) {
        const CardField& def = kFields[i];
        FieldSpec spec;
        spec.rule = def.rule;
        // Return walks the record order; from the notes back to the name.
        spec.returnTarget = fieldOf(ui, kFields[(i + 1) % count]);
        spec.maxLength = kCustomerLayout.width(def.field);
        if (def.rule == FieldRule::EMail) spec.trimOnLeave = true;
        if (def.combo) {
            // Provinces: trimmed and upper-cased on every key release (the
            // code rule) and again on leaving.
            QComboBox* combo = ui.*(def.combo);
            spec.onLeave = [combo] {
                const QString normal = TrimUpper(combo->currentText());
                if (normal != combo->currentText()) combo->setEditText(normal);
            };
        }
        applyFieldRule(fieldOf(ui, def), spec);
    }
}

void TfrmClienti::normaliseOnLeave() {
    for (QComboBox* combo : {ui.txtProvNasc, ui.txtProvRes}) {
        const QString normal = TrimUpper(combo->currentText());
        if (normal != combo->currentText()) combo->setEditText(normal);
    }
    const QString email = Trim(ui.txtEmail->text());
    if (email != ui.txtEmail->text()) ui.txtEmail->setText(email);
}

void TfrmClienti::createCard() {
    RegisterCardSpec spec = ClientiCardSpec(*this);
    spec.normalise = [this] { normaliseOnLeave(); };
    card_ = new RegisterCard(this, std::move(spec));
}

void TfrmClienti::openedFromMenu() {
    card_->newCard();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmClienti::closeEvent(QCloseEvent* event) {
    // The card lives as long as the program: closing only hides it.
    event->accept();
    hide();
    showMainMenu();
}

void TfrmClienti::btnEmailClick() {
    const QString link = QStringLiteral("\"mailto:") + Trim(ui.txtEmail->text()) + QLatin1Char('"');
    TMisc::Open(link);
}

void TfrmClienti::cmdTrovaClick() {
    TfrmTrovaClienti search(this);
    search.setMarker(kClientiMarker);
    dialogs().exec(search);
}

void TfrmClienti::cmdGuidaClick() {
    showHelp(this, helpTopic());
}

void CreateClientiWindow() {
    auto* window = new TfrmClienti;
    registerModuleWindow(ModuleTile::Clienti, window, [window] { window->openedFromMenu(); });
    // The attachment dialog opened in mode "clienti" writes its six labels.
    RegisterCardAttachments(kClientiMarker, window);
}

void DestroyClientiWindow() {
    AttachmentTargets::unregisterTarget(kClientiMarker);
    unregisterModuleWindow(ModuleTile::Clienti);
    delete frmClienti;
}

}  // namespace qv
