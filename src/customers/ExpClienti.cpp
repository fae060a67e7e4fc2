/*
 * Describes the customer archive export as data for the shared export window. A table of 25
 * columns gives, for each one, the grid title, the grid width and the cell read from the customer
 * layout, with an optional sheet title and sheet width. CustomerExportConfig joins that table with
 * the captions, the archive path in the program folder, the output file name, the sheet name and
 * the help topic. The window class and OpenCustomerExport only pass that configuration on.
 * CustomerExportSpec builds the spreadsheet description once from the same configuration.
 */
#include "customers/ExpClienti.h"

#include "common/platform/ProgramFiles.h"
#include "common/records/CustomerRecord.h"
#include "common/ui/window/Guida.h"

namespace qv {

namespace {

using namespace customer;

// The grid's columns and, where they differ, the sheet's titles and widths.
std::vector<ExportColumn> customerColumns() {
    // l is a short alias so each row fits on a line; every FieldCell reads one field of the
    // customer layout, chosen by its index.
    const RecordLayout& l = kCustomerLayout;
    // Each entry lists the grid title, the grid width and the cell, then an optional sheet title
    // ({} keeps the grid title) and a sheet width. For example, the birth date is 120 wide in the
    // grid and 200 in the sheet. The birthplace cell takes both the town and the province fields,
    // and its sheet column is titled "Comune di nascita".
    return {
        {QStringLiteral("Cognome e nome"), 250, FieldCell(l, Cliente)},
        {QStringLiteral("Data di nascita"), 120, FieldCell(l, DataNasc), {}, 200},
        {QStringLiteral("Comune / Stato estero di nascita"), 250, FieldsCell(l, {ComuneNasc, ProvNasc}),
         QStringLiteral("Comune di nascita")},
        {QStringLiteral("Recapito preferenziale"), 200, FieldCell(l, Recapito), {}, 250},
        {QStringLiteral("Indirizzo di residenza"), 250, FieldCell(l, IndirizzoRes), {}, 300},
        {QStringLiteral("Comune di residenza"), 250, FieldsCell(l, {ComuneRes, ProvRes})},
        {QStringLiteral("Modalità di pagamento"), 250, FieldCell(l, Estremi)},
        {QStringLiteral("Tel. casa"), 200, FieldCell(l, TelCasa), {}, 250},
        {QStringLiteral("Tel. ufficio"), 200, FieldCell(l, TelUff), {}, 250},
        {QStringLiteral("Tel. cellulare"), 200, FieldCell(l, TelCel), {}, 250},
        {QStringLiteral("Fax"), 200, FieldCell(l, Fax), {}, 250},
        {QStringLiteral("E-mail"), 250, FieldCell(l, Email)},
        {QStringLiteral("Codice fiscale"), 150, FieldCell(l, CodFisc), {}, 250},
        {QStringLiteral("Partita IVA"), 150, FieldCell(l, PartitaIva), {}, 250},
        {QStringLiteral("Carta di credito n."), 250, FieldCell(l, Carta), {}, 300},
        {QStringLiteral("Scadenza"), 160, FieldCell(l, ScadeCarta), {}, 150},
        {QStringLiteral("IBAN"), 250, FieldCell(l, Iban), {}, 300},
        {QStringLiteral("Estremi documento"), 280, FieldCell(l, Documento)},
        {QStringLiteral("Occupazione"), 250, FieldCell(l, Occupazione)},
        {QStringLiteral("Stato civile"), 250, FieldCell(l, Civile)},
        {QStringLiteral("Titoli e qualifiche"), 280, FieldCell(l, Titoli)},
        {QStringLiteral("Prodotti e servizi di interesse"), 300, FieldCell(l, Prodotti)},
        {QStringLiteral("Zona di appartenenza"), 250, FieldCell(l, Zona)},
        {QStringLiteral("Questioni in sospeso"), 300, FieldCell(l, Questioni)},
        {QStringLiteral("Note"), 350, FieldCell(l, Note), {}, 300},
    };
}

}  // namespace

// Builds a fresh configuration on every call, so the window constructor and CustomerExportSpec
// each start from their own value.
ExportWindowConfig CustomerExportConfig() {
    ExportWindowConfig c;
    c.caption = QStringLiteral(" Esporta archivio clienti in Microsoft Excel");
    c.objectName = QStringLiteral("frmExpClienti");
    c.gridName = QStringLiteral("Archivio clienti");
    c.layout = &kCustomerLayout;
    // The archive is found in the program folder under the same customer file name that the search
    // and recontact windows read.
    c.archivePath = InProgramFolder(QString::fromLatin1(kCustomerFileName));
    c.columns = customerColumns();
    c.fileName = QLatin1String(files::kCustomerExport);
    c.sheetName = QStringLiteral("Riepilogo Clienti");
    c.help = ExpClientiHelpTopic();
    return c;
}

// The spec is derived on the first call and kept for the rest of the run, so later calls never
// rebuild the column table.
const SpreadsheetSpec& CustomerExportSpec() {
    static const SpreadsheetSpec spec = ExportSheetSpec(CustomerExportConfig());
    return spec;
}

// A title followed by three paragraphs, built on first use and returned by reference each time.
const HelpTopic& ExpClientiHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Esportazione archivio clienti in Microsoft Excel."),
        {QStringLiteral("Il pulsante di esportazione copia tutte le schede dei clienti presenti in archivio in un "
                        "file di Microsoft Excel, che può essere aperto con qualsiasi programma in grado di leggere "
                        "i file in formato .XLS."),
         QStringLiteral("Per esportare l'archivio è sufficiente aprire questa finestra, che mostra in una griglia "
                        "tutte le schede dei clienti, e fare clic sull'icona di Excel: il file viene creato subito "
                        "nella cartella del programma e, rispondendo sì alla domanda finale, viene aperto con il "
                        "programma predefinito."),
         QStringLiteral("Una volta aperto, il file può essere salvato con qualsiasi nome e in qualsiasi cartella, "
                        "in modo da conservare una copia dell'archivio che la successiva esportazione non "
                        "sovrascriverà.")}};
    return topic;
}

// All behaviour comes from ExportWindow; this class only fixes which configuration it receives.
TfrmExpClienti::TfrmExpClienti(QWidget* parent) : ExportWindow(CustomerExportConfig(), parent) {}

// The window lives in this stack frame, so it is destroyed as soon as OpenExportWindow returns.
void OpenCustomerExport(QWidget* parent) {
    TfrmExpClienti window(parent);
    OpenExportWindow(window);
}

}  // namespace qv
