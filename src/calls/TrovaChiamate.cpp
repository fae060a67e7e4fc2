/*
 * Sets up the call search window. callSearch fills a search config with the year's file, the call
 * layout and ten filters, each naming a control, a caption and a record field. It also sets the
 * shared line builder for results and a handBack that passes the picked record and its number to
 * CallPickTargets under the search's marker. The constructor hands that config to the base and
 * names the window.
 */
#include "calls/TrovaChiamate.h"

#include "common/records/CallRecord.h"
#include "common/search/Search.h"
#include "common/ui/card/Picks.h"

namespace qv {

namespace {
SearchWindowConfig callSearch(const QString& fileName) {
    using namespace call;
    SearchWindowConfig c;
    c.caption = QStringLiteral(" Trova scheda in Registro chiamate");
    c.fileName = fileName;
    c.layout = &kCallLayout;
    // Two filters search the date: DataRit takes the full date, and MeseRit the month written out
    // in words.
    c.criteria = {
        {"txtDataRit", QStringLiteral("Data chiamata (gg/mm/aaaa):"), DataRit},
        {"txtMeseRit", QStringLiteral("Mese chiamata (in lettere):"), MeseRit},
        {"txtOggetto", QStringLiteral("Oggetto della chiamata:"), Oggetto},
        {"txtProdotti", QStringLiteral("Prodotti e servizi proposti:"), Prodotti},
        {"txtRisposta", QStringLiteral("Risposta del cliente:"), Risposta},
        {"txtOperatore", QStringLiteral("Operatore / Agente:"), Operatore},
        {"txtCliente", QStringLiteral("Cognome e nome cliente:"), Cliente},
        {"txtCodFisc", QStringLiteral("Codice fiscale:"), CodFisc},
        {"txtZona", QStringLiteral("Zona di appartenenza:"), Zona},
        {"txtNote", QStringLiteral("Note:"), Note},
    };
    c.buildLine = CallListLine();
    c.handBack = [](const QString& marker, const RecordBuffer& record, qint64 number) {
        // The record and its number go out under the marker set by the card, Marker::Chiamate,
        // which the card registers with loadsPicksFrom<CallPickTargets>.
        CallPickTargets::handBack(marker, RecordPick{record, number});
    };
    c.printTitle = QStringLiteral("Riepilogo chiamate");
    return c;
}
}  // namespace

TfrmTrovaChiamate::TfrmTrovaChiamate(const QString& fileName, QWidget* parent)
    : SearchWindow(callSearch(fileName), parent) {
    // Set after the base constructor, so this name replaces any name the base gave.
    setObjectName(QStringLiteral("frmTrovaChiamate"));
}

}  // namespace qv
