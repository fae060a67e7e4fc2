/*
 * Describes the staff export for the shared ExportWindow. StaffExportConfig gathers the archive
 * path, the column table from staffColumns, the output file and sheet names and the help topic.
 * TfrmExpIstruttori hands that configuration to its base class. OpenStaffExport makes the window
 * on the stack and runs it through OpenExportWindow, so each export starts from a fresh window and
 * a fresh configuration.
 */
#include "staff/ExpIstruttori.h"

#include "common/platform/ProgramFiles.h"
#include "common/records/StaffRecord.h"
#include "common/ui/window/Guida.h"

namespace qv {

namespace {

using namespace staff;

// The grid's columns and the sheet's widths where they differ. The towns are
// shown without their provinces; sex, provinces, postal code, marital
// status, office phone, fax, other titles, bank, card, contract and
// attachments are not shown.
std::vector<ExportColumn> staffColumns() {
    // Every cell reader below reads through this one staff layout, the same layout the
    // configuration sets as c.layout.
    const RecordLayout& l = kStaffLayout;
    // Each entry holds a title, a grid width, a cell reader, a default-built fourth member and,
    // where given, the sheet width; the order here is the column order. The first cell joins
    // surname and name through FieldsCell. Several titles follow the card's captions rather than
    // the fields' names: Familiari shows as the days and hours of availability, Codice as the job,
    // and Prodotti as the assigned equipment.
    return {
        {QStringLiteral("Cognome e nome"), 250, FieldsCell(l, {Cognome, Nome})},
        {QStringLiteral("Codice fiscale"), 150, FieldCell(l, CodFisc), {}, 200},
        {QStringLiteral("Data di nascita"), 120, FieldCell(l, DataNasc), {}, 200},
        {QStringLiteral("Comune / Stato estero di nascita"), 250, FieldCell(l, ComuneNasc)},
        {QStringLiteral("Partita IVA"), 150, FieldCell(l, Iva), {}, 200},
        {QStringLiteral("Indirizzo di residenza"), 250, FieldCell(l, Indirizzo)},
        {QStringLiteral("Comune di residenza"), 250, FieldCell(l, ComuneRes)},
        {QStringLiteral("Recapito preferenziale"), 200, FieldCell(l, Recapito), {}, 250},
        {QStringLiteral("Tel. casa"), 200, FieldCell(l, TelCasa)},
        {QStringLiteral("Tel. cellulare"), 200, FieldCell(l, TelCel)},
        {QStringLiteral("E-mail"), 250, FieldCell(l, Email)},
        {QStringLiteral("Categoria"), 250, FieldCell(l, Categoria)},
        {QStringLiteral("Qualifica principale"), 250, FieldCell(l, Qualifiche)},
        {QStringLiteral("Giorni e orari disponibilità"), 300, FieldCell(l, Familiari)},
        {QStringLiteral("IBAN"), 250, FieldCell(l, Iban), {}, 300},
        {QStringLiteral("Intestatario C/C"), 250, FieldCell(l, Intestatario)},
        {QStringLiteral("Modalità di pagamento"), 250, FieldCell(l, Pagamento)},
        {QStringLiteral("Equipaggiamento assegnato"), 300, FieldCell(l, Prodotti)},
        {QStringLiteral("Tipo documento"), 250, FieldCell(l, TipoDoc)},
        {QStringLiteral("Numero documento"), 200, FieldCell(l, NumDoc), {}, 250},
        {QStringLiteral("Ente rilascio"), 250, FieldCell(l, EnteRil)},
        {QStringLiteral("Data rilascio"), 200, FieldCell(l, DataRil)},
        {QStringLiteral("Data scadenza"), 200, FieldCell(l, DataSca)},
        {QStringLiteral("Mansione"), 250, FieldCell(l, Codice)},
        {QStringLiteral("Note"), 300, FieldCell(l, Note)},
    };
}

}  // namespace

// Builds a new configuration on every call; the help topic inside it is the one static instance.
ExportWindowConfig StaffExportConfig() {
    ExportWindowConfig c;
    c.caption = QStringLiteral(" Esporta archivio operatori e agenti in Microsoft Excel");
    c.objectName = QStringLiteral("frmExpIstruttori");
    c.gridName = QStringLiteral("Archivio operatori e agenti");
    c.layout = &kStaffLayout;
    // The archive is looked up in the program folder under the staff file's name.
    c.archivePath = InProgramFolder(QString::fromLatin1(kStaffFileName));
    c.columns = staffColumns();
    c.fileName = QLatin1String(files::kStaffExport);
    c.sheetName = QStringLiteral("Personale Interno");
    c.help = ExpIstruttoriHelpTopic();
    return c;
}

const HelpTopic& ExpIstruttoriHelpTopic() {
    // Built once on the first call and kept until the program ends; every caller gets a reference
    // to that one topic.
    static const HelpTopic topic{
        QStringLiteral("Esportazione archivio operatori e agenti in Microsoft Excel."),
        {QStringLiteral("Il pulsante di esportazione copia tutte le schede degli operatori e degli agenti presenti in "
                        "archivio in un file di Microsoft Excel, che può essere aperto con qualsiasi programma in "
                        "grado di leggere i file in formato .XLS, come Microsoft Excel o LibreOffice Calc."),
         QStringLiteral("Per esportare l'archivio è sufficiente aprire questa finestra, che mostra in una griglia "
                        "tutte le schede del personale, e fare clic sull'icona di Excel: il file viene creato subito "
                        "nella cartella del programma e, rispondendo sì alla domanda finale, viene aperto con il "
                        "programma predefinito."),
         QStringLiteral("Una volta aperto, il file può essere salvato con qualsiasi nome e in qualsiasi cartella, "
                        "in modo da conservare una copia dell'archivio che la successiva esportazione non "
                        "sovrascriverà.")}};
    return topic;
}

// Each window builds its own configuration through StaffExportConfig before the base class takes
// it.
TfrmExpIstruttori::TfrmExpIstruttori(QWidget* parent) : ExportWindow(StaffExportConfig(), parent) {
    // A single border and no border icons: the window closes with its own exit command.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void OpenStaffExport(QWidget* parent) {
    TfrmExpIstruttori window(parent);
    // The window is freed when OpenExportWindow returns, since it lives on this stack frame.
    OpenExportWindow(window);
}

}  // namespace qv
