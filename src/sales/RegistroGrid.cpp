/*
 * Describes the sales register's grid and spreadsheet columns, the two help topics of the listings
 * and the export, and the listing configurations. SaleColumns turns a table of titles, fields and
 * two widths into ExportColumns. SaleListing wraps a static RegisterListings whose four window
 * entries cover the daily, monthly and yearly listings and the export. It hands RegisterListing
 * lambdas that read the card's file and year at the moment they are called.
 */
#include "sales/RegistroGrid.h"

#include "common/platform/ProgramFiles.h"
#include "common/records/SaleRecord.h"
#include "sales/Registro.h"

namespace qv {

std::vector<ExportColumn> SaleColumns() {
    using namespace sale;
    // grid is the screen column's width and sheet the exported one's. sheetTitle replaces title in
    // the sheet only when set.
    struct Column {
        const char* title;
        int field;
        int grid;
        int sheet;
        const char* sheetTitle = nullptr;
    };
    // The amount is shown and exported as stored.
    static const Column columns[] = {
        {"Data vendita", DataRit, 150, 150},
        {"Ora vendita", OraRit, 150, 150},
        {"Codice articolo", Codice, 180, 200},
        {"Tipologia", Tipologia, 250, 250},
        {"Descrizione", Descrizione, 300, 300},
        {"Importo in euro", Importo, 150, 200},
        {"Modalità di consegna", Consegna, 250, 250},
        {"Modalità di pagamento", Pagamento, 250, 250},
        {"Cognome e nome cliente", Cliente, 250, 250},
        {"Codice fiscale", CodFisc, 180, 200},
        {"Zona di appartenenza", Zona, 250, 250},
        {"Recapito preferenziale", Recapito, 220, 200},
        {"Tel. cellulare", TelCel, 220, 200},
        {"Indirizzo e-mail", Email, 250, 250},
        {"Note", Note, 300, 300},
        {"Operatore / Agente", Operatore, 250, 250, "Operatore o agente"},
    };
    std::vector<ExportColumn> out;
    for (const Column& c : columns) {
        // A column without sheetTitle gets an empty QString; in this table only the operator
        // column has one.
        out.push_back({QString::fromUtf8(c.title), c.grid, FieldCell(kSaleLayout, c.field),
                       c.sheetTitle ? QString::fromUtf8(c.sheetTitle) : QString(), c.sheet});
    }
    return out;
}

const HelpTopic& SaleListingsHelpTopic() {
    // The topic is built on the first call and returned by reference, so every caller shares one
    // object.
    static const HelpTopic topic{
        QStringLiteral("Riepilogo vendite."),
        {QStringLiteral("Le vendite registrate in un giorno, in un mese o nell'intero anno solare si possono elencare "
                        "in una griglia ed esportare in un file di Microsoft Excel, che qualsiasi programma capace "
                        "di aprire i file .XLS può leggere."),
         QStringLiteral("Premuto il pulsante G, M o A nel registro vendite, la griglia mostra le vendite del periodo "
                        "scelto; l'icona di Excel scrive il file nella cartella del programma e propone di aprirlo."),
         QStringLiteral("Il file aperto va salvato con un nome e in una cartella a scelta: la prossima esportazione "
                        "scriverà di nuovo il file con il nome di sempre.")}};
    return topic;
}

const HelpTopic& ExpRegistroHelpTopic() {
    static const HelpTopic topic{
        QStringLiteral("Esportazione Registro vendite in Microsoft Excel."),
        {QStringLiteral("Il pulsante di esportazione del registro vendite copia tutte le vendite dell'anno in un "
                        "file di Microsoft Excel, che qualsiasi programma capace di aprire i file .XLS può leggere."),
         QStringLiteral("La griglia mostra le vendite dell'anno; l'icona di Excel scrive il file nella cartella del "
                        "programma e propone di aprirlo."),
         QStringLiteral("Il file aperto va salvato con un nome e in una cartella a scelta: la prossima esportazione "
                        "scriverà di nuovo il file con il nome di sempre.")}};
    return topic;
}

ListingConfig SaleListing(const TfrmRegistro& card, RegisterListingKind kind) {
    // The listings are built once, on the first call. The listing and export columns are two
    // separate SaleColumns results.
    static const RegisterListings listings{
        .layout = &kSaleLayout,
        .gridName = QStringLiteral("Registro vendite"),
        .windows = {{
            {"frmRiepGiornalieroReg", " Riepilogo giornaliero vendite", files::kDailySales,
             "Vendite Giornaliere"},
            {"frmRiepMensileReg", " Riepilogo mensile vendite", files::kMonthlySales, "Vendite Mensili"},
            {"frmRiepAnnualeReg", " Riepilogo annuale vendite", files::kYearlySales, "Vendite Annuali"},
            {"frmExpRegistro", " Esportazione Registro vendite in Microsoft Excel", files::kSalesRegister,
             "Registro Vendite"},
        }},
        .listingColumns = SaleColumns(),
        .exportColumns = SaleColumns(),
        .listingHelp = SaleListingsHelpTopic(),
        .exportHelp = ExpRegistroHelpTopic(),
    };
    // The lambdas capture card by reference, so the card must outlive the returned configuration.
    // The file and year are read whenever the lambdas run, not when SaleListing runs.
    return RegisterListing(listings, kind, [&card] { return card.file(); }, [&card] { return card.year(); });
}

}  // namespace qv
