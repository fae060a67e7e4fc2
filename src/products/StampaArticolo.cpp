/*
 * Describes the product card's printed page once, as a static CardSheet built from a table of
 * captions and control names. PrintProductCard fills that sheet with the card's current values and
 * a footer stamped with the time, then sends it to the printer or to the PDF file. The sheet is
 * built on the first call and shared by every print after that.
 */
#include "products/StampaArticolo.h"

#include "common/platform/Clock.h"

namespace qv {

const CardSheet& ProductCardSheet() {
    static const CardSheet sheet = [] {
        // One printed row: its caption, the control whose text it prints, and an optional literal
        // printed after that text.
        struct Row {
            const char* caption;
            const char* control;
            const char* after = nullptr;
        };
        // Row order is page order. The control names must match the names the CardValues carry.
        // Several captions (Altezza to Scadenza) read controls whose names do not match the
        // caption.
        static const Row rows[] = {
            {"Codice articolo:", "txtCodice"},
            {"Tipologia:", "txtTipologia"},
            {"Marca:", "txtMarca"},
            {"Modello:", "txtModello"},
            {"Descrizione:", "txtDescrizione"},
            {"Accessori:", "txtAccessori"},
            {"Fornitore:", "txtFornitore"},
            {"Recapito preferenziale:", "txtRecapiti"},
            {"Data acquisto:", "txtData"},
            {"Documento acquisto:", "txtDocumento"},
            {"Modalità ordine merce:", "txtOrdine"},
            {"Giacenza:", "txtGiacenza"},
            {"Costo:", "txtCosto"},
            {"Valore (costo x giacenza):", "txtValore"},
            {"Preavviso sottoscorta:", "txtSottoscorta", " pezzi rimasti"},
            {"Prezzo:", "txtPrezzo"},
            {"Aliquota IVA:", "txtPercIva"},
            {"Prezzo con IVA:", "txtPrezzo_con_Iva"},
            {"Collocazione in magazzino:", "txtCollocazione"},
            {"Altezza:", "memConsumo"},
            {"Larghezza:", "memAderenza"},
            {"Lunghezza:", "memRumore"},
            {"Scadenza:", "memOnde"},
            {"Note:", "txtNote"},
        };
        QList<std::pair<QString, QList<ValuePart>>> page;
        for (const Row& r : rows) {
            // For example, the threshold row prints the control's text followed by " pezzi
            // rimasti", so 5 appears as "5 pezzi rimasti".
            QList<ValuePart> value{Ctl(QString::fromLatin1(r.control))};
            if (r.after) value << Lit(QString::fromLatin1(r.after));
            // Captions are read as UTF-8 because some contain accented letters ("Modalità");
            // control names and suffixes are plain ASCII.
            page.append({QString::fromUtf8(r.caption), value});
        }
        return CardPageSheet(QStringLiteral("SCHEDA ARTICOLO"), page);
    }();
    return sheet;
}

void PrintProductCard(QWidget* parent, const CardValues& values, CardOutput output) {
    // The clock is read once, so a single footer time is used for the whole page.
    const ReportDocument doc = BuildCardSheet(ProductCardSheet(), values, CardFooterText(clock().now()));
    PrintCardReport(parent, doc, output, kProductPdfFileName);
}

}  // namespace qv
