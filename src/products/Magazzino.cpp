/*
 * Builds the product card on CardWindow from a field table and a spec, and adds the card's own
 * behaviour. That behaviour covers defaults on reset, number normalisation before save, the price
 * and stock-value calculations, the stock and extra-data dialogs, web search and print. The field
 * table fixes screen order, boxes, rules and side buttons, whose lambdas call back into this
 * window. prepareSave is the spec's save hook: it either writes normalised texts back into the
 * form or refuses the save with a warning. CreateMagazzinoWindow makes the single instance and
 * registers two picker openers; DestroyMagazzinoWindow removes them and deletes the instance.
 */
#include "products/Magazzino.h"

#include <QLabel>
#include <QLineEdit>

#include "common/platform/Opener.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/ProductRecord.h"
#include "common/text/Text.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Markers.h"
#include "products/DatiPneumatici.h"
#include "products/ExpMagazzino.h"
#include "products/Giacenza.h"
#include "products/ImportaMagazzino.h"
#include "products/PriceCalc.h"
#include "products/Sottoscorta.h"
#include "products/StampaArticolo.h"
#include "products/TrovaMagazzino.h"
#include "products/WebSearch.h"

namespace qv {

// Set by the constructor and cleared by the destructor, but only while it still points at that
// instance.
TfrmMagazzino* frmMagazzino = nullptr;

namespace {

using namespace product;

// The boxes of the form: what the article is and where it comes from on the
// left; stock, prices and the rest on the right.
enum Box { Articolo, Acquisto, Magazzino, Altro };

// Defaults written by reset: "0,00" for the four money amounts, "0" for the three whole numbers.
const QString kZero = QStringLiteral("0");
const QString kZeroAmount = QStringLiteral("0,00");

// The four extra data, in record order.
constexpr Field kExtra[] = {Consumo, Aderenza, Rumore, Onde};

}  // namespace

// Builds the table on each call; its button lambdas capture this, so the table belongs to this
// window only.
std::vector<CardField> TfrmMagazzino::fieldTable() {
    // A computed amount that does not fit names what it is computed from.
    auto amount = [](const char* name, const char* caption, Field field, const QString& amountName,
                     std::vector<CardButton> beside = {}) {
        // Every money amount shares the Money rule, the Magazzino box, a width of 12 and right
        // alignment. amountName is the wording used when the amount cannot be computed or stored.
        return CardField{.name = QString::fromLatin1(name), .caption = QString::fromUtf8(caption), .field = field,
                         .rule = FieldRule::Money, .box = Magazzino, .place = {12}, .alignment = Qt::AlignRight,
                         .beside = std::move(beside), .amountName = amountName};
    };
    auto button = [](const char* name, const char* caption, const char* hint, std::function<void()> click) {
        return CardButton{QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromUtf8(hint), std::move(click)};
    };
    // Table order is the order on screen and of Return: the description
    // before the accessories, though the record stores them the other way.
    std::vector<CardField> f = {
        {.name = "txtCodice", .caption = "Codice articolo:", .field = Codice, .box = Articolo, .place = {30}},
        {.name = "txtTipologia", .caption = "Tipologia:", .field = Tipologia, .box = Articolo},
        {.name = "txtMarca", .caption = "Marca:", .field = Marca, .box = Articolo},
        {.name = "txtModello", .caption = "Modello:", .field = Modello, .box = Articolo},
        {.name = "txtDescrizione", .caption = "Descrizione:", .field = Descrizione, .box = Articolo},
        {.name = "txtAccessori", .caption = "Accessori:", .field = Accessori, .box = Articolo},
        {.name = "txtFornitore", .caption = "Fornitore:", .field = Fornitore, .box = Acquisto},
        {.name = "txtRecapiti", .caption = "Recapito preferenziale:", .field = Recapiti, .box = Acquisto},
        {.name = "txtData", .caption = "Data di acquisto:", .field = Data, .box = Acquisto, .place = {20}},
        {.name = "txtDocumento", .caption = "Estremi documento di acquisto:", .field = Documento, .box = Acquisto},
        {.name = "txtOrdine", .caption = "Modalità di ordine merce:", .field = Ordine, .box = Acquisto},
        {.name = "txtGiacenza", .caption = "Giacenza:", .field = Giacenza, .rule = FieldRule::WholeNumber,
         .box = Magazzino, .place = {12}, .alignment = Qt::AlignRight,
         .beside = {button("btnAggiungi", "+", "Aggiorna la giacenza aggiungendo una certa quantità.",
                           [this] { btnAggiungiClick(); }),
                    button("btnSottrai", "-", "Aggiorna la giacenza sottraendo una certa quantità.",
                           [this] { btnSottraiClick(); })}},
        {.name = "txtSottoscorta", .caption = "Avviso sottoscorta n.", .field = Sottoscorta,
         .rule = FieldRule::WholeNumber, .box = Magazzino, .place = {12}, .after = "pezzi rimasti.",
         .alignment = Qt::AlignRight},
        amount("txtCosto", "Costo:", Costo, QStringLiteral("il costo")),
        amount("txtValore", "Valore (costo x giacenza):", Valore, kValueAmounts,
               {button("btnValore", "Calcola valore",
                       "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza.",
                       [this] { btnValoreClick(); })}),
        amount("txtPrezzo", "Prezzo:", Prezzo, QStringLiteral("il prezzo")),
        {.name = "txtPercIva", .caption = "Perc. IVA:", .field = PercIva, .rule = FieldRule::WholeNumber,
         .box = Magazzino, .place = {4}, .after = "%", .alignment = Qt::AlignRight},
        amount("txtPrezzo_con_Iva", "Prezzo con IVA:", Prezzo_con_Iva, kPriceAmounts,
               {button("btnCalcola", "Calcola",
                       "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata.",
                       [this] { btnCalcolaClick(); }),
                button("btnScorpora", "Scorpora",
                       "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
                       "all'aliquota IVA indicata.",
                       [this] { btnScorporaClick(); })}),
        {.name = "txtCollocazione", .caption = "Collocazione in magazzino:", .field = Collocazione, .box = Magazzino},
        {.name = "txtNote", .caption = "Note:", .field = Note, .box = Altro,
         .beside = {button("btnPneumatici", "Altre informazioni",
                           "Registra ulteriori informazioni sul prodotto corrente.", [this] { btnPneumaticiClick(); })}},
        // Kept by the card, edited by the extra-data dialog.
        {.name = "memConsumo", .field = Consumo, .control = CardControl::Hidden},
        {.name = "memAderenza", .field = Aderenza, .control = CardControl::Hidden},
        {.name = "memRumore", .field = Rumore, .control = CardControl::Hidden},
        {.name = "memOnde", .field = Onde, .control = CardControl::Hidden},
    };
    // Attachment fields follow the hidden extra data, generated from File01 and Desc01.
    for (CardField& a : AttachmentFields(File01, Desc01)) f.push_back(std::move(a));
    // Carried from load to save; nothing lets the user set them.
    f.push_back({.name = "lblCartella", .field = Cartella, .control = CardControl::Hidden});
    // Cartella and CartellaDesc are also cleared by Duplicate, together with the attachment
    // fields.
    f.push_back({.name = "lblCartellaDesc", .field = CartellaDesc, .control = CardControl::Hidden});
    return f;
}

TfrmMagazzino::TfrmMagazzino(QWidget* parent) : CardWindow(parent) {
    CardWindowSpec spec;
    spec.objectName = QStringLiteral("frmMagazzino");
    spec.caption = QStringLiteral(" Quorvane 3.0 - Magazzino Prodotti e Servizi");
    spec.readyText = QStringLiteral("Pronto per archiviare una nuova scheda...");
    spec.help = &helpTopic();
    spec.layout = &kProductLayout;
    // The number is the column: 0 for Articolo and Acquisto, 1 for Magazzino and Altro, matching
    // the order of Box.
    spec.boxes = {
        {QStringLiteral("Articolo"), 0},
        {QStringLiteral("Fornitore e acquisto"), 0},
        {QStringLiteral("Giacenza e prezzi"), 1},
        {QStringLiteral("Altre informazioni"), 1},
    };
    spec.fields = fieldTable();
    spec.duplicate = true;
    spec.commands = {
        {{"cmdTrova", QStyle::SP_FileDialogContentsView, "Trova una scheda in archivio.", [this] { cmdTrovaClick(); }},
         {"cmdSottoscorta", QStyle::SP_MessageBoxWarning, "Visualizza l'elenco dei materiali in esaurimento.",
          [this] { OpenLowStockList(this); }},
         {"cmdEsporta", QStyle::SP_DriveFDIcon, "Esporta le schede in archivio in un file di Microsoft Excel.",
          [this] { OpenProductExport(this); }}},
        {{"cmdStampa", QStyle::SP_ComputerIcon, "Stampa la scheda corrente.", [this] { print(CardOutput::Print); }},
         {"cmdPDF", QStyle::SP_FileLinkIcon, "Esporta la scheda in formato PDF.", [this] { print(CardOutput::Pdf); }},
         {"cmdWeb", QStyle::SP_DriveNetIcon,
          "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente.", [this] { cmdWebClick(); }}},
        {{"cmdFile", QStyle::SP_DirLinkIcon, "Allega file alla scheda corrente.", [this] { openAttachments(); }}},
    };
    spec.file = [] { return programPath(QString::fromLatin1(kProductFileName)); };
    // The only check the spec makes itself is that Codice is filled in. Number validity is left to
    // prepareSave.
    spec.checks = {required(Codice, kCodiceRequired)};
    // The save normalises the numbers itself, in its own order, and refuses
    // a text that is not a number rather than turning it into zero.
    spec.leaveRulesBeforeSave = false;
    // Returning false from this hook stops the save before anything is written.
    spec.prepareSave = [this] { return prepareSave(); };
    spec.reset = [this] { reset(); };
    spec.firstField = Codice;
    // A duplicated card starts without the original's attachments and folder, while every other
    // field is copied.
    spec.duplicateClears = {File01, File02, File03, Desc01, Desc02, Desc03, Cartella, CartellaDesc};
    spec.duplicateFocus = Codice;
    spec.archiveBoxKind = MessageKind::Warning;
    build(std::move(spec));
    // Print reads values by these same control names, so the form must contain every name the
    // sheet lists.
    form().requireNames(ProductCardSheet().controlNames());

    // The product search in mode "magazzino" and the low-stock list load the
    // chosen product here; the attachment dialog in the same mode writes its
    // six labels.
    loadsPicksFrom<ProductPickTargets>(Marker::Magazzino);
    // Takes attachments sent under the Magazzino marker, the same marker cmdTrovaClick passes to
    // the product search.
    takesAttachments(Marker::Magazzino);
    frmMagazzino = this;
}

TfrmMagazzino::~TfrmMagazzino() {
    if (frmMagazzino == this) frmMagazzino = nullptr;
}

void TfrmMagazzino::reset() {
    // Amounts show two decimals with a comma, while percentage, stock and low-stock threshold
    // start at "0".
    for (Field amount : {Costo, Valore, Prezzo, Prezzo_con_Iva}) form().setText(amount, kZeroAmount);
    for (Field whole : {PercIva, Giacenza, Sottoscorta}) form().setText(whole, kZero);
}

// Takes seven numeric texts at once and either rewrites all seven or none. For example, a refusal
// of kind Price shows kSavePriceInvalid and focuses badField when it is not negative, leaving
// every field as typed.
bool TfrmMagazzino::prepareSave() {
    const CardForm& f = form();
    const SaveNumbers numbers = PrepareProductNumbers({f.text(Giacenza), f.text(Sottoscorta), f.text(PercIva),
                                                       f.text(Costo), f.text(Valore), f.text(Prezzo),
                                                       f.text(Prezzo_con_Iva)});
    if (numbers.refusal) {
        // Any refusal other than Stock or Price falls through to the value message.
        const QString message = *numbers.refusal == SaveRefusal::Stock   ? kSaveStockInvalid
                                : *numbers.refusal == SaveRefusal::Price ? kSavePriceInvalid
                                                                         : kSaveValueInvalid;
        showWarning(this, message);
        if (numbers.badField >= 0) f.control(numbers.badField)->setFocus();
        return false;
    }
    const ProductNumbers& t = numbers.texts;
    const std::pair<Field, QString> texts[] = {
        {Giacenza, t.giacenza}, {Sottoscorta, t.sottoscorta}, {PercIva, t.percIva}, {Costo, t.costo},
        {Valore, t.valore},     {Prezzo, t.prezzo},           {Prezzo_con_Iva, t.prezzoConIva}};
    for (const auto& [field, text] : texts) f.setText(field, text);
    return true;
}

void TfrmMagazzino::applyPrice(const std::optional<PriceTexts>& done, const QString& failure) {
    const CardForm& f = form();
    if (!done) showWarning(this, failure);
    // On failure the three price fields are not left as typed but overwritten with kPriceReset,
    // and the cursor goes to the price with VAT.
    const PriceTexts& t = done ? *done : kPriceReset;
    f.setText(Prezzo, t.prezzo);
    f.setText(PercIva, t.percIva);
    f.setText(Prezzo_con_Iva, t.prezzoConIva);
    if (!done) f.control(Prezzo_con_Iva)->setFocus();
}

// The same order PriceTexts uses: price, VAT rate, price with VAT.
PriceTexts TfrmMagazzino::priceTexts() const {
    return {form().text(Prezzo), form().text(PercIva), form().text(Prezzo_con_Iva)};
}

void TfrmMagazzino::btnCalcolaClick() { applyPrice(CalcolaPrezzo(priceTexts()), kCalcolaInvalid); }

void TfrmMagazzino::btnScorporaClick() { applyPrice(ScorporaPrezzo(priceTexts()), kScorporaInvalid); }

void TfrmMagazzino::btnValoreClick() {
    // A failure says nothing: the three fields start again from zero.
    const CardForm& f = form();
    // value_or swaps a failed calculation for kValueReset, so cost, stock and value are all
    // rewritten either way.
    const ValueTexts t = CalcolaValore({f.text(Costo), f.text(Giacenza), f.text(Valore)}).value_or(kValueReset);
    f.setText(Costo, t.costo);
    f.setText(Giacenza, t.giacenza);
    f.setText(Valore, t.valore);
}

void TfrmMagazzino::openStockDialog(const QString& mode) {
    // An empty stock is stored as "0" first, so the dialog and the form start from the same
    // figure.
    if (Trim(form().text(Giacenza)).isEmpty()) form().setText(Giacenza, kZero);
    TfrmGiacenza dialog(this);
    dialog.prepare(mode, Trim(form().text(Giacenza)));
    // Only an accepted dialog changes the stock. Closing it leaves the field as it was, and the
    // file keeps its old stock until the card is saved.
    if (dialogs().exec(dialog) == QDialog::Accepted) form().setText(Giacenza, dialog.result());
}

void TfrmMagazzino::btnAggiungiClick() { openStockDialog(kModeAggiungi); }

void TfrmMagazzino::btnSottraiClick() { openStockDialog(kModeSottrai); }

void TfrmMagazzino::btnPneumaticiClick() {
    ExtraData values;
    // Pairs ExtraData's entries with kExtra by index, so ExtraData must not have more entries than
    // kExtra has fields.
    for (size_t i = 0; i < values.size(); ++i) values[i] = Trim(form().text(kExtra[i]));
    TfrmDatiPneumatici dialog(this);
    dialog.prepare(values);
    if (dialogs().exec(dialog) != QDialog::Accepted) return;
    const ExtraData result = dialog.result();
    for (size_t i = 0; i < result.size(); ++i) form().setText(kExtra[i], result[i]);
}

void TfrmMagazzino::cmdTrovaClick() { OpenProductSearch(this, Marker::Magazzino); }

void TfrmMagazzino::cmdWebClick() {
    const QString marca = Trim(form().text(Marca));
    // A search needs the brand. The model is passed untrimmed and may be empty.
    if (marca.isEmpty()) {
        showWarning(this, kWebBrandRequired);
        form().control(Marca)->setFocus();
        return;
    }
    try {
        // One argument, quoted as every caller of the opener does.
        OpenWithDesktop(QLatin1Char('"') + WebSearchUrl(marca, form().text(Modello)) + QLatin1Char('"'));
    } catch (const std::exception&) {
        showWarning(this, kWebFailed);
    }
}

void TfrmMagazzino::print(CardOutput output) {
    // Passes the form's values named by the print sheet, so what is printed is the card as shown,
    // saved or not.
    PrintProductCard(this, form().values(ProductCardSheet().controlNames()), output);
}

void CreateMagazzinoWindow() {
    (new TfrmMagazzino)->registerUnder(ModuleTile::Magazzino);
    // Other modules open these two pickers through PickerOpeners with a request that carries
    // parent, marker and quantity.
    PickerOpeners::registerTarget(PickerWindow::TrovaMagazzino,
                                  [](const PickerRequest& r) { OpenProductSearch(r.parent, r.marker); });
    PickerOpeners::registerTarget(PickerWindow::ImportaMagazzino,
                                  [](const PickerRequest& r) { OpenArticlePicker(r.parent, r.marker, r.quantity); });
}

void DestroyMagazzinoWindow() {
    // The openers are removed before the card is deleted, so no picker can be opened for it
    // afterwards.
    PickerOpeners::unregisterTarget(PickerWindow::ImportaMagazzino);
    PickerOpeners::unregisterTarget(PickerWindow::TrovaMagazzino);
    // The destructor sets frmMagazzino back to null, since it still points at this instance.
    delete frmMagazzino;
}

}  // namespace qv
