/*
 * Describes the customer card's printed page as a single table of rows, each a caption and a value
 * made of control names and literal texts. CustomerCardControlNames reads the control names out of
 * that table. BuildCustomerCardReport turns the same table into a card sheet once and fills it
 * with the given control texts and footer. PrintCustomerCard takes the footer from the clock and
 * hands the document to the shared print path, together with the customer PDF name.
 */
#include "customers/StampaCliente.h"

#include "common/platform/Clock.h"
#include "common/reports/CardSheet.h"

namespace qv {

namespace {

// The caption stays a UTF-8 literal until the sheet is built. The value parts go in order; for
// example, the birthplace row is the town control, a space, then the province control.
struct PageRow {
    const char* caption;
    QList<ValuePart> value;
};

const QList<PageRow>& pageRows() {
    // The row order here is the print order, and also the order of the names in
    // CustomerCardControlNames. The table has 24 rows.
    static const QList<PageRow> rows = {
        {"Cognome e nome:", {Ctl(QStringLiteral("txtCliente"))}},
        {"Data di nascita:", {Ctl(QStringLiteral("txtDataNasc"))}},
        {"Comune di nascita:", {Ctl(QStringLiteral("txtComuneNasc")), Lit(QStringLiteral(" ")), Ctl(QStringLiteral("txtProvNasc"))}},
        {"Sesso:", {Ctl(QStringLiteral("txtSesso"))}},
        {"Recapito preferenziale:", {Ctl(QStringLiteral("txtRecapito"))}},
        {"Indirizzo di residenza:", {Ctl(QStringLiteral("txtIndirizzoRes"))}},
        {"Comune di residenza:", {Ctl(QStringLiteral("txtComuneRes")), Lit(QStringLiteral(" ")), Ctl(QStringLiteral("txtProvRes"))}},
        {"Modalità pagamento:", {Ctl(QStringLiteral("txtEstremi"))}},
        {"Tel. casa:", {Ctl(QStringLiteral("txtTelCasa"))}},
        {"Tel. ufficio:", {Ctl(QStringLiteral("txtTelUff"))}},
        {"Tel. cellulare:", {Ctl(QStringLiteral("txtTelCel"))}},
        {"Fax:", {Ctl(QStringLiteral("txtFax"))}},
        {"E-mail:", {Ctl(QStringLiteral("txtEmail"))}},
        {"Codice fiscale:", {Ctl(QStringLiteral("txtCodFisc"))}},
        {"Partita IVA:", {Ctl(QStringLiteral("txtPartitaIva"))}},
        {"Carta di credito:", {Lit(QStringLiteral("N. ")), Ctl(QStringLiteral("txtCarta")),
                               Lit(QStringLiteral("  -  Scadenza: ")), Ctl(QStringLiteral("txtScadeCarta"))}},
        {"IBAN:", {Ctl(QStringLiteral("txtIban"))}},
        {"Estremi documento:", {Ctl(QStringLiteral("txtDocumento"))}},
        {"Occupazione:", {Ctl(QStringLiteral("txtOccupazione"))}},
        {"Titoli e qualifiche:", {Ctl(QStringLiteral("txtTitoli"))}},
        {"Prodotti e servizi:", {Ctl(QStringLiteral("txtProdotti"))}},
        {"Zona di appartenenza:", {Ctl(QStringLiteral("txtZona"))}},
        {"Questioni in sospeso:", {Ctl(QStringLiteral("txtQuestioni"))}},
        {"Note:", {Ctl(QStringLiteral("txtNote"))}},
    };
    return rows;
}

}  // namespace

// Keeps only the parts flagged as controls and skips literals such as " " and "N. ". Because the
// birthplace, residence and credit card rows each name two controls, the 24 rows yield 27 names.
const QStringList& CustomerCardControlNames() {
    // Filled once by an immediately invoked lambda, then returned by reference.
    static const QStringList names = [] {
        QStringList out;
        for (const PageRow& r : pageRows()) {
            for (const ValuePart& p : r.value) {
                if (p.control) out << p.text;
            }
        }
        return out;
    }();
    return names;
}

ReportDocument BuildCustomerCardReport(const CardValues& values, const QString& footer) {
    // The sheet depends only on the row table, so it is built on the first call and reused. Each
    // call supplies only the values and the footer.
    static const CardSheet sheet = [] {
        QList<std::pair<QString, QList<ValuePart>>> page;
        // The captions are converted from UTF-8 so that accented captions such as "Modalità
        // pagamento:" keep their letter.
        for (const PageRow& r : pageRows()) page.append({QString::fromUtf8(r.caption), r.value});
        return CardPageSheet(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"), page);
    }();
    return BuildCardSheet(sheet, values, footer);
}

void PrintCustomerCard(QWidget* parent, const CardValues& values, CardOutput output) {
    // The report is built completely before PrintCardReport runs, so every output gets the same
    // document.
    const ReportDocument doc = BuildCustomerCardReport(values, CardFooterText(clock().now()));
    PrintCardReport(parent, doc, output, kCustomerPdfFileName);
}

}  // namespace qv
