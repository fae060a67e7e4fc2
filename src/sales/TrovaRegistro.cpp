/*
 * Builds the sale search window over one year's sales file. A single shared line builder turns a
 * sale record into one list line made of labelled, fixed-width pieces, and `BuildSaleListLine`
 * applies it to a record. The config sets ten criteria, each pairing a control name and caption
 * with a sale field. It also sets the list line, the print title and file order, and a hand-back
 * that passes the chosen record and its number to whichever sale target is registered under the
 * given marker. The constructor only hands that config to `SearchWindow` and names the object.
 */
#include "sales/TrovaRegistro.h"

#include "common/records/SaleRecord.h"
#include "common/search/Search.h"

namespace qv {

const LineBuilder& SaleListLine() {
    using namespace sale;
    // A function-local static: it is built on the first call, which C++ makes thread-safe, and
    // every later caller gets the same builder.
    static const LineBuilder line = LineBuilder::Pieces(kSaleLayout, {{"Data: ", DataRit, 10},
                                                                      {"  Ora: ", OraRit, 5},
                                                                      {"  Cod. art. ", Codice, 22},
                                                                      {"  Cliente: ", Cliente, 30},
                                                                      {"  CF: ", CodFisc, 16},
                                                                      {"  Tel. ", Recapito, 0}});
    return line;
}

// Runs the shared builder on one record and returns the finished list line.
QString BuildSaleListLine(const RecordBuffer& record) { return SaleListLine()(record); }

namespace {
SearchWindowConfig saleSearch(const QString& fileName) {
    using namespace sale;
    SearchWindowConfig c;
    c.caption = QStringLiteral(" Trova scheda in Registro vendite");
    c.fileName = fileName;
    c.layout = &kSaleLayout;
    // Each criterion ties a control name and its caption to the sale field it filters on. There
    // are ten in all, and their order here is the order they are listed in.
    c.criteria = {
        {"txtDataRit", QStringLiteral("Data vendita (gg/mm/aaaa):"), DataRit},
        {"txtMeseRit", QStringLiteral("Mese vendita (in lettere):"), MeseRit},
        {"txtCodice", QStringLiteral("Codice articolo:"), Codice},
        {"txtTipologia", QStringLiteral("Tipologia:"), Tipologia},
        {"txtDescrizione", QStringLiteral("Descrizione:"), Descrizione},
        {"txtOperatore", QStringLiteral("Operatore / Agente:"), Operatore},
        {"txtCliente", QStringLiteral("Cognome e nome cliente:"), Cliente},
        {"txtCodFisc", QStringLiteral("Codice fiscale:"), CodFisc},
        {"txtZona", QStringLiteral("Zona di appartenenza:"), Zona},
        {"txtNote", QStringLiteral("Note:"), Note},
    };
    c.buildLine = SaleListLine();
    // The marker is passed through unchanged, so the caller's marker alone decides which
    // registered sales target receives the pick.
    c.handBack = [](const QString& marker, const RecordBuffer& record, qint64 number) {
        SalePickTargets::handBack(marker, RecordPick{record, number});
    };
    c.printTitle = QStringLiteral("Riepilogo vendite");
    // The sales as they were recorded, not sorted.
    c.look.order = LineOrder::FileOrder;
    return c;
}
}  // namespace

TfrmTrovaRegistro::TfrmTrovaRegistro(const QString& fileName, QWidget* parent)
    : SearchWindow(saleSearch(fileName), parent) {
    // The object name is set after the base is built from the config, and is the name the window's
    // controls and lookups know it by.
    setObjectName(QStringLiteral("frmTrovaRegistro"));
}

}  // namespace qv
