/*
 * Describes the calls register's listing and export windows. CallColumns turns one table of
 * sixteen columns into grid columns, each with four widths; its flag chooses either the listings'
 * widths or the export window's. The two help topics and the table of four windows are static,
 * built on first use. CallListing picks one of those four windows by kind and ties it to the
 * card's file and year. The card's file and year are read only when the grid fills.
 */
#include "calls/ChiamateGrid.h"

#include "calls/Chiamate.h"
#include "common/platform/ProgramFiles.h"
#include "common/records/CallRecord.h"

namespace qv {

std::vector<ExportColumn> CallColumns(bool exportWindow) {
    using namespace call;
    struct Column {
        const char* title;
        int field;
        // Unlike the other widths, grid is the only one whose use does not depend on the export
        // flag.
        int grid;         // width in the listings' grid
        int exportGrid;   // in the export window's grid
        int sheet;        // in the listings' spreadsheet
        int exportSheet;  // in the export window's spreadsheet
        // Left null on every row except Operatore; a null value becomes an empty QString in the
        // output.
        const char* sheetTitle = nullptr;
    };
    // The row order is the column order. For example, "Risposta del cliente" is 250 wide in the
    // listings' grid and 300 in the export grid.
    static const Column columns[] = {
        {"Data chiamata", DataRit, 150, 150, 150, 150},
        {"Ora chiamata", OraRit, 150, 150, 150, 150},
        {"Oggetto della chiamata", Oggetto, 300, 300, 350, 350},
        {"Prodotti e servizi proposti", Prodotti, 300, 300, 350, 350},
        {"Risposta del cliente", Risposta, 250, 300, 250, 300},
        {"Grado di interesse", Grado, 250, 200, 250, 200},
        {"Conclusioni", Conclusioni, 300, 250, 300, 300},
        {"Durata", Durata, 200, 180, 250, 180},
        {"Cognome e nome cliente", Cliente, 250, 250, 250, 250},
        {"Codice fiscale", CodFisc, 180, 180, 200, 200},
        {"Zona di appartenenza", Zona, 250, 250, 250, 250},
        {"Recapito preferenziale", Recapito, 220, 220, 200, 200},
        {"Tel. cellulare", TelCel, 220, 220, 200, 200},
        {"Indirizzo e-mail", Email, 250, 250, 250, 250},
        {"Note", Note, 300, 300, 300, 300},
        {"Operatore / Agente", Operatore, 250, 250, 250, 250, "Operatore o agente"},
    };
    std::vector<ExportColumn> out;
    for (const Column& c : columns) {
        // With exportWindow true, "Durata" gets width 180 in the grid and 180 in the spreadsheet.
        // With it false, the same column gets 200 and 250.
        out.push_back({QString::fromUtf8(c.title), exportWindow ? c.exportGrid : c.grid, FieldCell(kCallLayout, c.field),
                       c.sheetTitle ? QString::fromUtf8(c.sheetTitle) : QString(),
                       exportWindow ? c.exportSheet : c.sheet});
    }
    return out;
}

const HelpTopic& CallListingsHelpTopic() {
    // A function-local static, built once on first call; the returned reference stays valid for
    // the rest of the run.
    static const HelpTopic topic{
        QStringLiteral("Riepilogo chiamate."),
        {QStringLiteral("Le chiamate registrate in un giorno, in un mese o nell'intero anno solare possono essere "
                        "elencate in una griglia ed esportate in un file di Microsoft Excel, leggibile da qualsiasi "
                        "programma in grado di aprire i file in formato .XLS."),
         QStringLiteral("Dopo aver premuto il pulsante G, M o A nel registro chiamate, la griglia elenca le chiamate "
                        "del periodo scelto; l'icona di Excel scrive il file nella cartella del programma e propone "
                        "di aprirlo."),
         QStringLiteral("Una volta aperto, il file può essere salvato con il nome e nella cartella che si "
                        "preferiscono, così che la successiva esportazione non lo sovrascriva.")}};
    return topic;
}

const HelpTopic& ExpChiamateHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Esportazione Registro chiamate in Microsoft Excel."),
        {QStringLiteral("Il pulsante di esportazione del registro chiamate copia tutte le chiamate dell'anno in un "
                        "file di Microsoft Excel, leggibile da qualsiasi programma in grado di aprire i file in "
                        "formato .XLS."),
         QStringLiteral("La griglia mostra le chiamate dell'anno; l'icona di Excel scrive il file nella cartella del "
                        "programma e propone di aprirlo."),
         QStringLiteral("Una volta aperto, il file può essere salvato con il nome e nella cartella che si "
                        "preferiscono, così che la successiva esportazione non lo sovrascriva.")}};
    return topic;
}

ListingConfig CallListing(const TfrmChiamate& card, CallListingKind kind) {
    // Built on the first call and shared by all four listing windows after that. The four windows
    // are listed in the order daily, monthly, yearly, export; each entry holds an object name, a
    // caption, a file constant and a sheet name.
    static const RegisterListings listings{
        .layout = &kCallLayout,
        .gridName = QStringLiteral("Registro chiamate"),
        .windows = {{
            {"frmRiepGiornalieroTel", " Riepilogo giornaliero chiamate", files::kDailyCalls,
             "Chiamate Giornaliere"},
            {"frmRiepMensileTel", " Riepilogo mensile chiamate", files::kMonthlyCalls, "Chiamate Mensili"},
            {"frmRiepAnnualeTel", " Riepilogo annuale chiamate", files::kYearlyCalls, "Chiamate Annuali"},
            {"frmExpChiamate", " Esportazione Registro chiamate in Microsoft Excel", files::kCallsRegister,
             "Registro Chiamate"},
        }},
        .listingColumns = CallColumns(false),
        .exportColumns = CallColumns(true),
        .listingHelp = CallListingsHelpTopic(),
        .exportHelp = ExpChiamateHelpTopic(),
    };
    // Both lambdas capture the card by reference and are called later. The card must stay alive as
    // long as the returned config is in use.
    return RegisterListing(listings, kind, [&card] { return card.file(); }, [&card] { return card.year(); });
}

}  // namespace qv
