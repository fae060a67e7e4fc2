/*
 * Configures the summary window for the schedule register. Because an amount field is given, the
 * total sums the appointments' costs for one customer and year instead of counting lines.
 */
#include "customer_actions/ReportApp.h"

#include "common/records/AppointmentRecord.h"
#include "common/search/RegisterLines.h"

namespace qv {

namespace {
SummaryWindowConfig appointmentSummary() {
    SummaryWindowConfig c;
    c.objectName = QStringLiteral("frmReportApp");
    c.caption = QStringLiteral(" Riepilogo appuntamenti presi con il cliente");
    c.title = QStringLiteral("Riepilogo appuntamenti presi con il cliente.");
    c.info02 = QStringLiteral("N.B. E' possibile visualizzare il riepilogo degli appuntamenti presi con il cliente "
                              "durante uno stesso anno solare.");
    c.reg = YearlyRegister::Schedule;
    // The line of the schedule's confirmation and payment lists.
    c.summary = {&kAppointmentLayout, appointment::CodFisc, AppointmentListLine(), appointment::Costo};
    c.totalCaption = QStringLiteral("TOTALE IMPORTI:");
    c.printStart = QStringLiteral("Appuntamenti presi con il cliente con codice fiscale ");
    c.printTotal = QStringLiteral("   -   Totale importi: ");
    return c;
}
}  // namespace

TfrmReportApp::TfrmReportApp(QWidget* parent) : SummaryWindow(appointmentSummary(), parent) {}

}  // namespace qv
