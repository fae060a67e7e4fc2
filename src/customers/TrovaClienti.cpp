#include "customers/TrovaClienti.h"

#include "common/CustomerRecord.h"
#include "common/Search.h"
#include "common/ui/Picks.h"

namespace qv {

QString BuildCustomerListLine(const RecordBuffer& r) {
    using namespace customer;
    return PadCut(r.text(Cliente), 26) + QStringLiteral("  Tel. ") + PadCut(r.text(Recapito), 15) +
           QStringLiteral("  ") + PadCut(r.text(Occupazione), 25) + QStringLiteral("  Prod. ") +
           PadCut(r.text(Prodotti), 30) + QStringLiteral("  ") + r.text(Note);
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
    c.buildLine = BuildCustomerListLine;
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
