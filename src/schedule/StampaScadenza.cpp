/*
 * Builds the printed page of a schedule card once, then fills and prints it. ScheduleCardSheet
 * lists caption rows, each paired with value parts that name card controls or give literal text,
 * and turns the list into a CardSheet through CardPageSheet. PrintScheduleCard fills that sheet
 * from the given values with BuildCardSheet, adds a footer built from the clock, and hands the
 * document to PrintCardReport.
 */
#include "schedule/StampaScadenza.h"

#include "common/platform/Clock.h"

namespace qv {

const CardSheet& ScheduleCardSheet() {
    // A function-local static set by a lambda: the sheet is built on the first call, and later
    // calls return the same object.
    static const CardSheet sheet = [] {
        const auto c = [](const char* name) { return Ctl(QString::fromLatin1(name)); };
        // One space separates the date parts. The "Data scadenza:" row reads txtGiorno, a space,
        // txtMese, a space, then lblAnno.
        const ValuePart blank = Lit(QStringLiteral(" "));
        const QList<std::pair<const char*, QList<ValuePart>>> rows = {
            {"Data scadenza:", {c("txtGiorno"), blank, c("txtMese"), blank, c("lblAnno")}},
            {"Ora appuntamento:", {c("txtOreApp"), Lit(QStringLiteral(":")), c("txtMinutiApp")}},
            {"Giorni preavviso:", {c("txtAvviso")}},
            {"Cognome e nome cliente:", {c("txtPagatore")}},
            {"Codice fiscale:", {c("txtCodFisc")}},
            {"Zona di appartenenza:", {c("txtNumTessera")}},
            {"Questioni in sospeso:", {c("txtCarica")}},
            {"Tel. cellulare:", {c("txtTelCel")}},
            {"Recapito preferenziale:", {c("txtRecapito")}},
            {"Operatore telefonico:", {c("txtAnticipi")}},
            {"Luogo appuntamento:", {c("txtComplessivo")}},
            {"Durata prevista:", {c("txtRateazione")}},
            {"Agente incaricato:", {c("txtBeneficiario")}},
            {"Causale scadenza:", {c("txtDettagli")}},
            {"Modalità di pagamento:", {c("txtOfficina")}},
            {"Importo in euro:", {c("txtCosto")}},
            {"Estremi ricevuta:", {c("txtContatto")}},
            {"Note:", {c("txtNote")}},
            {"Appuntamento da confermare:", {c("chkDaConfermare")}},
            {"Pagamento effettuato:", {c("chkEffettuata")}},
            // The page's last four rows stay blank.
            {" ", {blank}},
            {" ", {blank}},
            {" ", {blank}},
            {" ", {blank}},
        };
        QList<std::pair<QString, QList<ValuePart>>> page;
        // Captions are narrow literals decoded here as UTF-8, so "Modalità di pagamento:" keeps
        // its accented letter.
        for (const auto& [caption, value] : rows) page.append({QString::fromUtf8(caption), value});
        return CardPageSheet(QStringLiteral("SCHEDA SCADENZA O APPUNTAMENTO"), page);
    }();
    return sheet;
}

void PrintScheduleCard(QWidget* parent, const CardValues& values, CardOutput output) {
    // The footer takes the time from a single clock().now() call made while the page is built.
    const ReportDocument doc = BuildCardSheet(ScheduleCardSheet(), values, CardFooterText(clock().now()));
    PrintCardReport(parent, doc, output, QString());
}

}  // namespace qv
