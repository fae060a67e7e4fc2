/*
 * Configures the customer search over the shared search window. Each criterion pairs an input
 * control with its caption and the customer field it searches. The result lines come from
 * CustomerListLine. A chosen record is wrapped in a CustomerPick and handed to the target
 * registered under the opener's marker. The recontact list reuses CustomerListLine with a
 * different last field.
 */
#include "customers/TrovaClienti.h"

#include "common/records/CustomerRecord.h"
#include "common/search/Search.h"
#include "common/ui/card/Picks.h"

namespace qv {

LineBuilder CustomerListLine(int lastField) {
    using namespace customer;
    // Each piece is a prefix, a field and a width; the width 0 on the last piece takes the whole
    // field instead of a fixed slice.
    return LineBuilder::Pieces(kCustomerLayout, {{"", Cliente, 26},
                                                 {"  Tel. ", Recapito, 15},
                                                 {"  ", Occupazione, 25},
                                                 {"  Prod. ", Prodotti, 30},
                                                 {"  ", lastField, 0}});
}

QString BuildCustomerListLine(const RecordBuffer& r) {
    // Built once and reused. The search window gets its own builder from the same
    // CustomerListLine(Note), so both produce the same line.
    static const LineBuilder line = CustomerListLine(customer::Note);
    return line(r);
}

namespace {
SearchWindowConfig customerSearch() {
    using namespace customer;
    SearchWindowConfig c;
    c.caption = QStringLiteral(" Trova clienti in archivio");
    c.fileName = QString::fromLatin1(kCustomerFileName);
    c.layout = &kCustomerLayout;
    c.criteria = {
        {"txtCliente", QStringLiteral("Cognome e nome cliente:"), Cliente},
        {"txtComuneRes", QStringLiteral("Comune di residenza:"), ComuneRes},
        {"txtPartitaIva", QStringLiteral("Partita IVA:"), PartitaIva},
        {"txtCodFisc", QStringLiteral("Codice fiscale:"), CodFisc},
        {"txtDocumento", QStringLiteral("Estremi documento:"), Documento},
        {"txtOccupazione", QStringLiteral("Occupazione:"), Occupazione},
        {"txtProdotti", QStringLiteral("Prodotti e servizi di interesse:"), Prodotti},
        {"txtZona", QStringLiteral("Zona di appartenenza:"), Zona},
        {"txtQuestioni", QStringLiteral("Questioni in sospeso:"), Questioni},
        {"txtNote", QStringLiteral("Note:"), Note},
    };
    c.buildLine = CustomerListLine(Note);
    // The marker comes from whoever opened the search, so one search window can feed the card or
    // any other registered picker.
    c.handBack = [](const QString& marker, const RecordBuffer& record, qint64 number) {
        CustomerPickTargets::handBack(marker, CustomerPick{record, number});
    };
    c.printTitle = QStringLiteral("Riepilogo clienti");
    return c;
}
}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* parent) : SearchWindow(customerSearch(), parent) {
    setObjectName(QStringLiteral("frmTrovaClienti"));
}

}  // namespace qv
