/*
 * Describes the sales card's printed page as data. saleSheet lists the labelled rows, each built
 * from card controls and literal text. It also defines two copies placed down the page, each with
 * its own signature caption, signature line and labelled frame built by copyExtras. SalePrintPair
 * joins that sheet with the names of the print and preview dialogs; it is built once and shared by
 * every caller.
 */
#include "sales/StampaRegistro.h"

namespace qv {

namespace {

// How far down the page the firm's copy starts, and where the signature and
// the copy's label sit in a half (millimetres).
constexpr double kSecondCopyTop = 138;
// These tops are measured within a half of the page. In the firm's copy, which starts 138 mm down,
// the signature caption therefore falls at 138 + 92 = 230 mm.
constexpr double kSignatureTop = 92;
constexpr double kCopyLabelTop = 96;

// Each object name gets the copy's suffix so that the two copies' objects stay distinct, for
// example titFirma_A and titFirma_B.
QList<ReportObject> copyExtras(const QString& suffix, const QString& signature, const QString& copyLabel) {
    const ReportFont caption{QStringLiteral("Arial"), 8, true};
    ReportObject sign;
    sign.kind = ReportObjectKind::Caption;
    sign.name = QStringLiteral("titFirma") + suffix;
    sign.rect = QRectF(11, kSignatureTop, 100, 5);
    sign.text = signature;
    sign.font = caption;
    ReportObject line;
    line.kind = ReportObjectKind::Line;
    line.name = QStringLiteral("linFirma") + suffix;
    // The signature line is 80 mm long and starts 14 mm below the caption's top; its zero height
    // makes it horizontal.
    line.rect = QRectF(11, kSignatureTop + 14, 80, 0);
    ReportObject box;
    box.kind = ReportObjectKind::Frame;
    box.name = QStringLiteral("shpCopia") + suffix;
    box.rect = QRectF(140, kCopyLabelTop, 59, 10);
    ReportObject label;
    label.kind = ReportObjectKind::Caption;
    label.name = QStringLiteral("titCopia") + suffix;
    // The label takes the frame's rectangle and is centred, so the copy's name sits inside its
    // box.
    label.rect = box.rect;
    label.text = copyLabel;
    label.font = caption;
    label.alignment = Qt::AlignCenter;
    return {sign, line, box, label};
}

CardSheet saleSheet() {
    CardSheet sheet;
    sheet.reportName = QStringLiteral("Scheda articolo");
    sheet.title = QStringLiteral("SCHEDA ARTICOLO");
    // A single blank separates the day, the month and the year in the date row.
    const QString blank = QStringLiteral(" ");
    // The first two rows join several controls with literal separators under a row name of their
    // own; the others pair a caption with one control through SameNameRow.
    sheet.rows = {
        {QStringLiteral("Data vendita:"), QStringLiteral("txtData"),
         {Ctl(QStringLiteral("txtGiornoRit")), Lit(blank), Ctl(QStringLiteral("txtMeseRit")), Lit(blank),
          Ctl(QStringLiteral("lblAnnoRit")), Lit(QStringLiteral("   -   Ora:  ")), Ctl(QStringLiteral("txtOreRit")),
          Lit(QStringLiteral(":")), Ctl(QStringLiteral("txtMinutiRit"))}},
        {QStringLiteral("Articolo acquistato:"), QStringLiteral("txtArticolo"),
         {Lit(QStringLiteral("Codice:  ")), Ctl(QStringLiteral("txtCodice")),
          Lit(QStringLiteral("   -   Importo:  € ")), Ctl(QStringLiteral("txtImporto")),
          Lit(QStringLiteral("   -   Tipologia:  ")), Ctl(QStringLiteral("txtTipologia"))}},
        SameNameRow(QStringLiteral("Descrizione:"), QStringLiteral("txtDescrizione")),
        SameNameRow(QStringLiteral("Modalità di consegna:"), QStringLiteral("txtConsegna")),
        SameNameRow(QStringLiteral("Modalità di pagamento:"), QStringLiteral("txtPagamento")),
        SameNameRow(QStringLiteral("Cognome e nome cliente:"), QStringLiteral("txtCliente")),
        SameNameRow(QStringLiteral("Codice fiscale:"), QStringLiteral("txtCodFisc")),
        SameNameRow(QStringLiteral("Recapito preferenziale:"), QStringLiteral("txtRecapito")),
        SameNameRow(QStringLiteral("Tel. cellulare:"), QStringLiteral("txtTelCel")),
        SameNameRow(QStringLiteral("Indirizzo e-mail:"), QStringLiteral("txtEmail")),
        SameNameRow(QStringLiteral("Note:"), QStringLiteral("txtNote")),
        SameNameRow(QStringLiteral("Operatore / Agente:"), QStringLiteral("txtOperatore")),
    };
    // Both copies get the same texts; each is signed by the other party.
    sheet.copies = {
        {QStringLiteral("_A"), 0,
         copyExtras(QStringLiteral("_A"), QStringLiteral("FIRMA DELL'OPERATORE / AGENTE:"),
                    QStringLiteral("COPIA PER IL CLIENTE"))},
        {QStringLiteral("_B"), kSecondCopyTop,
         copyExtras(QStringLiteral("_B"), QStringLiteral("FIRMA DEL CLIENTE:"), QStringLiteral("COPIA PER LA DITTA"))},
    };
    // The footer at the foot of the page, under both copies.
    sheet.style.footerRect = QRectF(10, 277, 190, 6);
    return sheet;
}

}  // namespace

const CardPrintPair& SalePrintPair() {
    // Built on first use, so saleSheet runs only once.
    static const CardPrintPair pair{QStringLiteral("frmStampaRegistro"), QStringLiteral("frmAnteprimaRegistro"),
                                    saleSheet()};
    return pair;
}

}  // namespace qv
