/*
 * Describes the product archive export as data for the shared export window. A table of 23 columns
 * gives, for each one, the grid title, the grid width and the product field read, with an optional
 * sheet title and sheet width. Five columns are marked editable: the accessories and the four
 * extra data. ProductExportConfig joins the table with the captions, the archive path, the output
 * name, the sheet name and the help topic. The window class and OpenProductExport only pass that
 * configuration on.
 */
#include "products/ExpMagazzino.h"

#include "common/platform/ProgramFiles.h"
#include "common/records/ProductRecord.h"
#include "common/ui/window/Guida.h"

namespace qv {

namespace {

using namespace product;

// The grid's columns and, where they differ, the sheet's titles and widths.
// The accessories and the four extra data may be changed in the grid: the
// change reaches the spreadsheet, never the archive.
std::vector<ExportColumn> productColumns() {
    const RecordLayout& l = kProductLayout;
    // Builds each of the four extra-data columns with width 200, no own sheet title and a sheet
    // width of 0. The trailing true is what makes the column editable.
    const auto editable = [&l](const char* title, int field) {
        return ExportColumn{QString::fromUtf8(title), 200, FieldCell(l, field), {}, 0, true};
    };
    // Declared apart because it is the only fixed column that is also editable; it is 350 wide in
    // the grid and 400 in the sheet.
    ExportColumn accessori{QStringLiteral("Accessori"), 350, FieldCell(l, Accessori), {}, 400, true};
    // Columns follow the card's order, not the record's: Descrizione comes before Accessori, and
    // the extra data appear under dimension titles. For example, the Consumo field is exported as
    // "Altezza".
    return {
        {QStringLiteral("Codice articolo"), 150, FieldCell(l, Codice), {}, 250},
        {QStringLiteral("Tipologia"), 150, FieldCell(l, Tipologia), {}, 250},
        {QStringLiteral("Marca"), 150, FieldCell(l, Marca), {}, 250},
        {QStringLiteral("Modello"), 150, FieldCell(l, Modello), {}, 250},
        {QStringLiteral("Descrizione"), 350, FieldCell(l, Descrizione), {}, 400},
        accessori,
        {QStringLiteral("Fornitore"), 200, FieldCell(l, Fornitore), {}, 250},
        {QStringLiteral("Recapito preferenziale"), 250, FieldCell(l, Recapiti)},
        {QStringLiteral("Data acquisto"), 100, FieldCell(l, Data), {}, 200},
        {QStringLiteral("Estremi documento di acquisto"), 350, FieldCell(l, Documento),
         QStringLiteral("Estremi documento acquisto")},
        {QStringLiteral("Modalità ordine merce"), 250, FieldCell(l, Ordine), {}, 350},
        {QStringLiteral("Giacenza"), 100, FieldCell(l, Giacenza), {}, 200},
        {QStringLiteral("Costo"), 100, FieldCell(l, Costo), {}, 200},
        {QStringLiteral("Valore"), 100, FieldCell(l, Valore), {}, 200},
        {QStringLiteral("Prezzo senza IVA"), 100, FieldCell(l, Prezzo), {}, 200},
        {QStringLiteral("Perc. IVA"), 100, FieldCell(l, PercIva), {}, 150},
        {QStringLiteral("Prezzo con IVA"), 100, FieldCell(l, Prezzo_con_Iva), {}, 200},
        {QStringLiteral("Collocazione in magazzino"), 300, FieldCell(l, Collocazione), {}, 350},
        editable("Altezza", Consumo),
        editable("Larghezza", Aderenza),
        editable("Lunghezza", Rumore),
        editable("Scadenza", Onde),
        {QStringLiteral("Note"), 350, FieldCell(l, Note), {}, 400},
    };
}

}  // namespace

// Builds a fresh configuration on every call. Unlike the customer export, no spreadsheet spec is
// derived and kept here.
ExportWindowConfig ProductExportConfig() {
    ExportWindowConfig c;
    c.caption = QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel");
    c.objectName = QStringLiteral("frmExpMagazzino");
    c.gridName = QStringLiteral("Archivio prodotti e servizi");
    c.layout = &kProductLayout;
    // The archive is read from the program folder under the product file name.
    c.archivePath = InProgramFolder(QString::fromLatin1(kProductFileName));
    c.columns = productColumns();
    c.fileName = QLatin1String(files::kProductExport);
    c.sheetName = QStringLiteral("Magazzino");
    c.help = ExpMagazzinoHelpTopic();
    return c;
}

const HelpTopic& ExpMagazzinoHelpTopic() {
    // A title followed by three paragraphs, built on first use and returned by reference.
    static const HelpTopic topic{
        QStringLiteral("Esportazione archivio prodotti e servizi in Microsoft Excel."),
        {QStringLiteral("Questa finestra copia l'intero archivio del magazzino, prodotti e servizi, in un foglio "
                        "di Microsoft Excel: il file si apre con qualsiasi programma che legga il formato .XLS, "
                        "per esempio per l'inventario o per un listino."),
         QStringLiteral("All'apertura la griglia mostra tutte le schede, una per riga; un clic sull'icona di Excel "
                        "crea subito il file Magazzino.xls nella cartella del programma e, rispondendo sì "
                        "all'ultima domanda, lo apre. Le modifiche fatte nella griglia agli accessori e alle altre "
                        "informazioni finiscono solo nel file esportato, non nell'archivio."),
         QStringLiteral("Ogni esportazione sostituisce il file precedente: per conservarlo, aprirlo e salvarlo con "
                        "un altro nome o in un'altra cartella.")}};
    return topic;
}

// All behaviour comes from ExportWindow; this class only fixes which configuration it receives.
TfrmExpMagazzino::TfrmExpMagazzino(QWidget* parent) : ExportWindow(ProductExportConfig(), parent) {}

// The window lives in this stack frame, so it is destroyed as soon as OpenExportWindow returns.
void OpenProductExport(QWidget* parent) {
    TfrmExpMagazzino window(parent);
    OpenExportWindow(window);
}

}  // namespace qv
