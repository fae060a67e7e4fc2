/*
 * Builds the article picker: a product search window whose result list carries a panel for the
 * selected product, with a quantity field and two import buttons. Each selection change reloads
 * the panel through loadSelected, which remembers the list entry it loaded so that an import can
 * reuse it instead of reading again. btnAggiornaClick discharges the quantity from the product
 * file and hands the updated record back only when the discharge is Done. btnNonAggiornareClick
 * rereads the record and hands it back with its stock untouched. Handing back passes the record
 * and its number to ArticlePickTargets under the window's marker, then accepts the dialog.
 */
#include "products/ImportaMagazzino.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/records/ProductRecord.h"
#include "common/records/RecordFile.h"
#include "common/text/Text.h"
#include "common/ui/card/Picks.h"
#include "common/ui/input/EditInput.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/input/FormRows.h"
#include "common/ui/lists/ResultPanel.h"
#include "common/ui/window/ArchiveGuard.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Dialogs.h"
#include "products/Discharge.h"
#include "products/TrovaMagazzino.h"

namespace qv {

QString BuildArticleListLine(const RecordBuffer& r) {
    using namespace product;
    // Every column but the last goes through PadCut with its own width, so the stock, placed last,
    // is the only column of variable length.
    return PadCut(r.text(Codice), 30) + QStringLiteral("  ") + PadCut(r.text(Descrizione), 45) +
           QStringLiteral("  Prezzo: ") + PadCut(r.text(Prezzo), 15) + QStringLiteral("  Giacenza: ") +
           r.text(Giacenza);
}

namespace {

// The product search with its own line and caption; the import buttons hand
// the product over, not a double click.
SearchWindowConfig articlePicker() {
    SearchWindowConfig c = ProductSearchConfig();
    c.caption = QStringLiteral(" Importa articoli da magazzino");
    c.buildLine = BuildArticleListLine;
    // With handBack emptied and double click turned off, the only ways a product leaves this
    // window are the two import buttons.
    c.handBack = {};
    c.look.chooseText = QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic.");
    c.look.doubleClickChooses = false;
    c.look.fontSize = 11;
    c.look.itemWidth = 1400;
    return c;
}

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Reads the product file with its own guard: the archive-access message in
// the plain box of the searches. True when the work finished.
template <typename Fn>
bool withProductFile(QWidget* parent, Fn&& work) {
    // The file is opened, or created, on each call and closed once work returns. work runs inside
    // the guard, so whatever it throws is reported through guardArchive, and the call returns
    // false.
    return guardArchive(parent, MessageKind::Plain, [&] {
        RecordFile file = RecordFile::OpenOrCreate(QString::fromLatin1(kProductFileName), kProductLayout);
        work(file);
        file.close();
    });
}

}  // namespace

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget* parent) : SearchWindow(articlePicker(), parent) {
    setObjectName(QStringLiteral("frmImportaMagazzino"));
    results()->addPanel(buildPanel());
    // The panel follows every selection change, so it normally already shows the selected product
    // when an import button is pressed.
    connect(results(), &ResultPanel::selectionChanged, this, [this] { loadSelected(); });
}

QWidget* TfrmImportaMagazzino::buildPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panArticolo"));
    auto* grid = new QGridLayout(panel);
    lblCodice = namedLabel(panel, "lblCodice");
    lblDescrizione = namedLabel(panel, "lblDescrizione");
    lblGiacenza = namedLabel(panel, "lblGiacenza");
    const std::pair<const char*, QLabel*> shown[] = {{"Codice articolo:", lblCodice},
                                                     {"Descrizione:", lblDescrizione},
                                                     {"Giacenza attuale:", lblGiacenza}};
    // Indexed by row, so this array must list the same number of titles, in the same order, as
    // shown.
    const char* const titles[] = {"titCodice", "titDesc", "titGiacenza"};
    int row = 0;
    for (const auto& [caption, value] : shown) {
        QLabel* title = namedLabel(panel, titles[row], QString::fromUtf8(caption));
        title->setBuddy(value);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(title, row, 0);
        grid->addWidget(value, row, 1, 1, 3);
        ++row;
    }
    // What the panel keeps and does not show.
    lblCosto = namedLabel(panel, "lblCosto", QStringLiteral("0"));
    lblValore = namedLabel(panel, "lblValore", QStringLiteral("0"));
    lblPosizione = namedLabel(panel, "lblPosizione", QStringLiteral("0"));
    // These three are hidden from the user but keep cost, value and record number for the shown
    // product. They start at "0" until a product is loaded.
    for (QLabel* hidden : {lblCosto, lblValore, lblPosizione}) hidden->hide();

    txtQuant = NewFieldEdit(panel, QStringLiteral("txtQuant"));
    txtQuant->setAlignment(Qt::AlignCenter);
    // The edit is sized for 8 characters, while the field rule below allows at most 6.
    txtQuant->setMaximumWidth(FieldWidthForChars(txtQuant, 8));
    QLabel* titQuant = namedLabel(panel, "titQuant", QStringLiteral("Quantità da scaricare:"));
    titQuant->setBuddy(txtQuant);
    txtQuant->setAccessibleName(titQuant->text());
    btnAggiorna = DialogButton(panel, QStringLiteral("btnAggiorna"), QStringLiteral("Importa articolo e aggiorna giacenza"));
    btnNonAggiornare = DialogButton(panel, QStringLiteral("btnNonAggiornare"),
                                    QStringLiteral("Importa articolo senza aggiornare giacenza"));
    grid->addWidget(titQuant, row, 0);
    grid->addWidget(txtQuant, row, 1);
    grid->addWidget(btnAggiorna, row, 2);
    grid->addWidget(btnNonAggiornare, row, 3);
    grid->setColumnStretch(1, 1);

    // Return in the quantity jumps to the discharging import button, and the Decimal rule limits
    // what can be typed.
    applyFieldRule(txtQuant, {.rule = FieldRule::Decimal, .returnTarget = btnAggiorna, .maxLength = 6});
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmImportaMagazzino::btnAggiornaClick);
    connect(btnNonAggiornare, &QPushButton::clicked, this, &TfrmImportaMagazzino::btnNonAggiornareClick);
    return panel;
}

// Called by OpenArticlePicker before exec, so the panel opens with the sales card's quantity.
void TfrmImportaMagazzino::setQuantity(const QString& quantity) { txtQuant->setText(quantity); }

void TfrmImportaMagazzino::showProduct(const RecordBuffer& record, qint64 number) {
    using namespace product;
    lblCodice->setText(record.text(Codice));
    lblDescrizione->setText(record.text(Descrizione));
    lblGiacenza->setText(record.text(Giacenza));
    lblCosto->setText(record.text(Costo));
    lblValore->setText(record.text(Valore));
    lblPosizione->setText(QString::number(number));
    // loadedNumber_ is what chosenProduct returns when the panel already holds the selected line.
    loadedNumber_ = number;
}

// guardSilently turns a thrown error into false without a message. loadedFor_ is set only after
// showProduct succeeds, so a failed load keeps the previous entry.
bool TfrmImportaMagazzino::loadSelected() {
    const std::optional<ListEntry> entry = results()->selectedEntry();
    if (!entry) return false;  // the panel keeps what it had
    // A click that cannot be read says nothing; an import says why.
    return guardSilently([&] {
        // Read by the list's panel: a changed record is looked for off the GUI thread.
        RecordBuffer record(kProductLayout);
        const std::optional<qint64> number = results()->loadChosen(record);
        if (!number) throw ArchiveError(QStringLiteral("the chosen product is no longer in the file"));
        showProduct(record, *number);
        loadedFor_ = entry;
    });
}

std::optional<qint64> TfrmImportaMagazzino::chosenProduct() {
    const std::optional<ListEntry> entry = results()->selectedEntry();
    if (!entry) {
        showWarning(this, kSelectArticleMessage);
        return std::nullopt;
    }
    // Both the record number and the line text must match. If the same record now shows a
    // different line, the product is reloaded before the import.
    const bool loaded = loadedFor_ && loadedFor_->recordNumber == entry->recordNumber && loadedFor_->line == entry->line;
    if (!loaded && !loadSelected()) {
        showPlain(this, kArchiveAccessMessage);
        return std::nullopt;
    }
    return loadedNumber_;
}

// accept closes the modal dialog, so exec in OpenArticlePicker returns right after the sale has
// received the record.
void TfrmImportaMagazzino::handBack(const RecordBuffer& record, qint64 number) {
    ArticlePickTargets::handBack(marker(), RecordPick{record, number});
    accept();
}

void TfrmImportaMagazzino::btnAggiornaClick() {
    const std::optional<qint64> number = chosenProduct();
    if (!number) return;
    // An empty quantity becomes "0". The quantity is checked before the file is opened, so a bad
    // one never reaches DischargeStock.
    if (Trim(txtQuant->text()).isEmpty()) txtQuant->setText(QStringLiteral("0"));
    if (!DischargeQuantity(txtQuant->text())) {
        showWarning(this, kBadQuantityMessage);
        txtQuant->setFocus();
        return;
    }
    // Stays BadQuantity only if the lambda never assigns it; a failed guard returns before the
    // switch anyway.
    DischargeResult result{DischargeOutcome::BadQuantity, std::nullopt};
    // The picker's numbers are one greater than the file position: for example, number 5
    // discharges position 4.
    if (!withProductFile(this, [&](RecordFile& file) { result = DischargeStock(file, *number - 1, txtQuant->text()); })) {
        return;  // said; the window stays for another try
    }
    // The panel shows the stock as the file has it now, whatever happened.
    if (result.product) showProduct(*result.product, *number);
    switch (result.outcome) {
    case DischargeOutcome::Done:
        handBack(*result.product, *number);
        return;
    case DischargeOutcome::OverStock:
        showWarning(this, kOverStockMessage);
        return;
    case DischargeOutcome::BadStock:
        showWarning(this, kBadStockMessage);
        return;
    case DischargeOutcome::BadQuantity:
        showWarning(this, kBadQuantityMessage);
        return;
    }
}

void TfrmImportaMagazzino::btnNonAggiornareClick() {
    const std::optional<qint64> number = chosenProduct();
    if (!number) return;
    // The product as stored now, not as the list saw it.
    RecordBuffer record(kProductLayout);
    // The same one-based shift as in the discharge: number 5 reads position 4.
    if (!withProductFile(this, [&](RecordFile& file) { file.read(*number - 1, record); })) return;
    showProduct(record, *number);
    handBack(record, *number);
}

void OpenArticlePicker(QWidget* parent, const QString& marker, const QString& quantity) {
    // A stack object, destroyed when exec returns. The marker and quantity must be set before
    // exec, since handBack and the panel use them.
    TfrmImportaMagazzino picker(parent);
    picker.setMarker(marker);
    picker.setQuantity(quantity);
    dialogs().exec(picker);
}

}  // namespace qv
