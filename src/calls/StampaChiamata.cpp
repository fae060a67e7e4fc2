/*
 * Lays out the printed calls card page. callSheet fills a sheet with a report name, author, title
 * and sixteen rows, each pairing a caption with one of the card's controls. The date and time rows
 * put several controls and literal pieces together, and every other row holds a single control.
 * CallPrintPair keeps that sheet, together with the print and preview dialog names, in one static
 * built on first use.
 */
#include "calls/StampaChiamata.h"

namespace qv {

namespace {

// Builds a row that shows one control as is: the caption, the control's name, and a single Ctl
// piece naming that same control.
CardSheetRow plain(const char* caption, const char* control) {
    const QString name = QString::fromLatin1(control);
    return {QString::fromUtf8(caption), name, {Ctl(name)}};
}

CardSheet callSheet() {
    CardSheet sheet;
    sheet.reportName = QStringLiteral("Scheda chiamata");
    sheet.author = QStringLiteral("Brelmont");
    sheet.title = QStringLiteral("SCHEDA INFORMATIVA CHIAMATA");
    // Put between the day, the month and the year on the date row.
    const QString blank = QStringLiteral(" ");
    sheet.rows = {
        // An empty card prints its date as two blanks and its time as ":".
        {QStringLiteral("Data chiamata:"), QStringLiteral("txtData"),
         {Ctl(QStringLiteral("txtGiornoRit")), Lit(blank), Ctl(QStringLiteral("txtMeseRit")), Lit(blank),
          Ctl(QStringLiteral("lblAnnoRit"))}},
        {QStringLiteral("Ora chiamata:"), QStringLiteral("txtOra"),
         {Ctl(QStringLiteral("txtOreRit")), Lit(QStringLiteral(":")), Ctl(QStringLiteral("txtMinutiRit"))}},
        plain("Oggetto della chiamata:", "txtOggetto"),
        plain("Prodotti e servizi proposti:", "txtProdotti"),
        plain("Risposta del cliente:", "txtRisposta"),
        plain("Grado di interesse:", "txtGrado"),
        plain("Conclusioni:", "txtConclusioni"),
        plain("Durata:", "txtDurata"),
        plain("Cognome e nome cliente:", "txtCliente"),
        plain("Codice fiscale:", "txtCodFisc"),
        plain("Zona di appartenenza:", "txtZona"),
        plain("Recapito preferenziale:", "txtRecapito"),
        plain("Tel. cellulare:", "txtTelCel"),
        plain("E-mail:", "txtEmail"),
        plain("Note:", "txtNote"),
        plain("Operatore / Agente:", "txtOperatore"),
    };
    return sheet;
}

}  // namespace

// Built once. The card's constructor and its print and preview commands all read this same
// instance.
const CardPrintPair& CallPrintPair() {
    static const CardPrintPair pair{QStringLiteral("frmStampaChiamata"), QStringLiteral("frmAnteprimaChiamata"),
                                    callSheet()};
    return pair;
}

}  // namespace qv
