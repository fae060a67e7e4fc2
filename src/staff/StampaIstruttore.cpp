/*
 * Describes the staff page once and hands it to the shared print and preview dialog pair. Two
 * helpers build rows, each holding a caption, a value name and a list of pieces. The plain helper
 * shows one control, using the control's name as the value name. The joined helper puts two
 * controls side by side with a literal blank between them. staffSheet sets the report name and
 * title and lists the rows in print order. StaffPrintPair wraps the sheet with the two dialog
 * object names in a function-local static, so the sheet is built on first use and shared by every
 * later call.
 */
#include "staff/StampaIstruttore.h"

namespace qv {

namespace {

// A row that shows one control under the control's own name.
CardSheetRow plain(const char* caption, const char* control) {
    // The control name is reused as the row's value name, so a plain row and its control can never
    // drift apart.
    const QString name = QString::fromLatin1(control);
    return {QString::fromUtf8(caption), name, {Ctl(name)}};
}

// A row that joins two controls with one blank.
CardSheetRow joined(const char* caption, const char* valueName, const char* first, const char* second) {
    // The value name can differ from both controls. The name row uses txtIstruttore and prints
    // surname, a blank, then name.
    return {QString::fromUtf8(caption), QString::fromLatin1(valueName),
            {Ctl(QString::fromLatin1(first)), Lit(QStringLiteral(" ")), Ctl(QString::fromLatin1(second))}};
}

// Rows print in list order. Adding, removing or moving a row changes the page directly, and the
// row count given in the header has to follow.
CardSheet staffSheet() {
    CardSheet sheet;
    sheet.reportName = QStringLiteral("Scheda Dipendente");
    sheet.title = QStringLiteral("SCHEDA INFORMATIVA DIPENDENTE");
    // The captions are the page's own: some differ from the card's labels.
    sheet.rows = {
        joined("Cognome e nome:", "txtIstruttore", "txtCognome", "txtNome"),
        plain("Codice fiscale:", "txtCodFisc"),
        plain("Sesso:", "txtSesso"),
        plain("Data di nascita:", "txtDataNasc"),
        joined("Comune di nascita:", "txtComuneNasc", "txtComuneNasc", "txtProvNasc"),
        plain("Partita IVA:", "txtIva"),
        plain("Via e numero civico:", "txtIndirizzo"),
        plain("CAP:", "txtCap"),
        joined("Comune di residenza:", "txtComuneRes", "txtComuneRes", "txtProvRes"),
        plain("Stato civile:", "txtStato"),
        plain("Giorni e orari disponibilità:", "txtFamiliari"),
        plain("Recapito preferenziale:", "txtRecapito"),
        plain("Tel. casa:", "txtTelCasa"),
        plain("Tel cellulare:", "txtTelCel"),
        plain("Tel. ufficio:", "txtTelUff"),
        plain("Fax:", "txtFax"),
        plain("E-mail:", "txtEmail"),
        plain("Qualifica principale:", "txtQualifiche"),
        plain("Altri titoli:", "txtProfessione"),
        plain("IBAN:", "txtIban"),
        plain("Intestatario C/C:", "txtIntestatario"),
        plain("Banca:", "txtBanca"),
        plain("Carta di credito n.", "txtCarta"),
        plain("Scadenza carta di credito:", "txtScadeCarta"),
        plain("Equipaggiamento assegnato:", "txtProdotti"),
        plain("Modalità di pagamento:", "txtPagamento"),
        plain("Note:", "txtNote"),
        plain("Tipo documento:", "txtTipoDoc"),
        plain("Numero documento:", "txtNumDoc"),
        plain("Ente di rilascio:", "txtEnteRil"),
        plain("Data di rilascio:", "txtDataRil"),
        plain("Data di scadenza:", "txtDataSca"),
        plain("Mansione:", "txtCodice"),
        plain("Categoria:", "txtCategoria"),
        plain("Livello:", "txtZona"),
        plain("Tipo di contratto:", "txtAcquisto"),
        plain("Data assunzione:", "txtDecorrenza"),
        plain("Prossima scadenza:", "txtScadenza"),
        plain("Compenso totale: €", "txtTotale"),
        plain("Frazionamento:", "txtFrazionamento"),
        plain("Importo rata: €", "txtRata"),
    };
    return sheet;
}

}  // namespace

const CardPrintPair& StaffPrintPair() {
    // Object names come first, the sheet last. staffSheet runs only once, on the first call, when
    // this static is initialised.
    static const CardPrintPair pair{QStringLiteral("frmStampaIstruttore"), QStringLiteral("frmAnteprimaIstruttore"),
                                    staffSheet()};
    return pair;
}

}  // namespace qv
