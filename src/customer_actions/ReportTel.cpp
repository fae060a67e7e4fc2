/*
 * Configures the summary window for the calls register. No amount field is given, so the total
 * shown and printed is the number of calls found for the customer in the year.
 */
#include "customer_actions/ReportTel.h"

#include "common/records/CallRecord.h"
#include "common/search/RegisterLines.h"

namespace qv {

namespace {
SummaryWindowConfig callSummary() {
    SummaryWindowConfig c;
    c.objectName = QStringLiteral("frmReportTel");
    c.caption = QStringLiteral(" Riepilogo chiamate fatte al cliente");
    c.title = QStringLiteral("Riepilogo chiamate fatte al cliente.");
    c.info02 = QStringLiteral("N.B. E' possibile visualizzare il riepilogo delle chiamate fatte al cliente durante uno "
                              "stesso anno solare.");
    c.reg = YearlyRegister::Calls;
    // The call search's own line.
    c.summary = {&kCallLayout, call::CodFisc, CallListLine()};
    c.totalCaption = QStringLiteral("TOTALE CHIAMATE:");
    c.printStart = QStringLiteral("Chiamate fatte al cliente con codice fiscale ");
    c.printTotal = QStringLiteral("   -   Totale chiamate: ");
    return c;
}
}  // namespace

TfrmReportTel::TfrmReportTel(QWidget* parent) : SummaryWindow(callSummary(), parent) {}

}  // namespace qv
