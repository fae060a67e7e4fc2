/*
 * Builds the product search window's configuration and the list line it shares with the low-stock
 * list. The window searches the product file on ten criteria, each tying a search control to a
 * record field. It hands the chosen record to whichever target is registered under the marker the
 * opener set. OpenProductSearch sets that marker before running the window modally.
 */
#include "products/TrovaMagazzino.h"

#include "common/records/ProductRecord.h"
#include "common/search/Search.h"
#include "common/text/Text.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Dialogs.h"

namespace qv {

QString BuildProductListLine(const RecordBuffer& r) {
    using namespace product;
    // Brand and model are one piece: the blank between them stays even when
    // the brand is empty.
    const QString brandModel = (r.text(Marca) + QLatin1Char(' ') + r.text(Modello) + QString(40, QLatin1Char(' '))).left(40);
    // Fixed widths keep the columns aligned: a code "A1" is padded to 30 characters, and cost and
    // stock to 12 each. The notes come last and are not cut.
    return PadCut(r.text(Codice), 30) + QStringLiteral("  ") + brandModel + QStringLiteral("  Costo: ") +
           PadCut(r.text(Costo), 12) + QStringLiteral("  Giacenza: ") + PadCut(r.text(Giacenza), 12) +
           QStringLiteral("  Note: ") + r.text(Note);
}

SearchWindowConfig ProductSearchConfig() {
    using namespace product;
    SearchWindowConfig c;
    c.caption = QStringLiteral(" Trova articoli in magazzino");
    c.fileName = QString::fromLatin1(kProductFileName);
    c.layout = &kProductLayout;
    // Each criterion pairs a search control, its caption and the product field it is matched
    // against.
    c.criteria = {
        {"txtCodice", QStringLiteral("Codice articolo:"), Codice},
        {"txtTipologia", QStringLiteral("Tipologia:"), Tipologia},
        {"txtMarca", QStringLiteral("Marca:"), Marca},
        {"txtModello", QStringLiteral("Modello:"), Modello},
        {"txtDescrizione", QStringLiteral("Descrizione:"), Descrizione},
        {"txtAccessori", QStringLiteral("Accessori:"), Accessori},
        {"txtFornitore", QStringLiteral("Fornitore:"), Fornitore},
        {"txtDocumento", QStringLiteral("Estremi documento di acquisto:"), Documento},
        {"txtCollocazione", QStringLiteral("Collocazione in magazzino:"), Collocazione},
        {"txtNote", QStringLiteral("Note:"), Note},
    };
    c.buildLine = BuildProductListLine;
    // The marker is passed through unchanged, so the same search can fill the product card or the
    // profit summary.
    c.handBack = [](const QString& marker, const RecordBuffer& record, qint64 number) {
        ProductPickTargets::handBack(marker, RecordPick{record, number});
    };
    c.printTitle = QStringLiteral("Riepilogo articoli in magazzino");
    // The leading text of the line that gives the number of products listed.
    c.look.countPrefix = QStringLiteral("Il presente elenco contiene ");
    return c;
}

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget* parent) : SearchWindow(ProductSearchConfig(), parent) {
    setObjectName(QStringLiteral("frmTrovaMagazzino"));
}

void OpenProductSearch(QWidget* parent, const QString& marker) {
    TfrmTrovaMagazzino search(parent);
    // The marker must be set before exec, since a double click during the modal run hands the
    // record to that marker's target.
    search.setMarker(marker);
    dialogs().exec(search);
}

}  // namespace qv
