/*
 * Builds the sales summary window: SaleSummaryLine formats one sale record as a line, saleSummary
 * fills a SummaryWindowConfig for the yearly sales register, and TfrmValoreTotale hands that
 * config to SummaryWindow. Giving an amount field makes the window add up the sales' amounts
 * instead of counting its lines, as the calls and appointments summaries do.
 */
#include "customer_actions/ValoreTotale.h"

#include "common/records/SaleRecord.h"

namespace qv {

// The function-local static is built on the first call and shared by every later call and every
// window.
const LineBuilder& SaleSummaryLine() {
    using namespace sale;
    // "\x80" is the euro sign in Windows-1252.
    static const LineBuilder line = LineBuilder::Pieces(kSaleLayout, {{"Data: ", DataRit, 10},
                                                                      {"  Ora: ", OraRit, 5},
                                                                      {"  Cod. art. ", Codice, 20},
                                                                      {"  \x80 ", Importo, 12},
                                                                      {"  Tipo: ", Tipologia, 25},
                                                                      {"  ", Descrizione, 0}});
    return line;
}

namespace {
SummaryWindowConfig saleSummary() {
    SummaryWindowConfig c;
    c.objectName = QStringLiteral("frmValoreTotale");
    c.caption = QStringLiteral(" Riepilogo vendite concluse con il cliente");
    c.title = QStringLiteral("Riepilogo vendite concluse con il cliente.");
    c.info02 = QStringLiteral("N.B. E' possibile visualizzare il riepilogo delle vendite concluse con il cliente "
                              "durante uno stesso anno solare.");
    c.reg = YearlyRegister::Sales;
    // The customer's sales are picked by sale::CodFisc, and sale::Importo is the field whose
    // values are summed into the total.
    c.summary = {&kSaleLayout, sale::CodFisc, SaleSummaryLine(), sale::Importo};
    c.totalCaption = QStringLiteral("TOTALE IMPORTI:");
    c.printStart = QStringLiteral("Vendite effettuate al cliente con codice fiscale ");
    c.printTotal = QStringLiteral("   -   Totale importi: ");
    return c;
}
}  // namespace

// saleSummary runs once per construction, so each window gets its own config.
TfrmValoreTotale::TfrmValoreTotale(QWidget* parent) : SummaryWindow(saleSummary(), parent) {}

}  // namespace qv
