// The customer card against what every register card must do.
#include "common/records/CustomerRecord.h"
#include "customers/Clienti.h"
#include "support/CardConformance.h"

namespace qv::test {
namespace {

// Runs the shared CardConformance checks once on the customer card. The factory builds a new
// TfrmClienti, the chain lists the order Return should walk the edits, from the name to the notes,
// and the test takes its name from the case's name.
INSTANTIATE_TEST_SUITE_P(
    Customers, CardConformance,
    ::testing::Values(CardCase{
        .name = "Clienti",
        .make = [] { return new TfrmClienti; },
        .returnChain = {"txtCliente", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtSesso", "txtRecapito",
                        "txtIndirizzoRes", "txtProvRes", "txtComuneRes", "txtCapRes", "txtEstremi", "txtTelCasa",
                        "txtTelUff", "txtTelCel", "txtFax", "txtEmail", "txtCodFisc", "txtCarta", "txtScadeCarta",
                        "txtPartitaIva", "txtIban", "txtDocumento", "txtOccupazione", "txtCivile", "txtTitoli",
                        "txtProdotti", "txtZona", "txtQuestioni", "txtNote"},
        .fillValid =
            [](CardWindow& w) {
                // The name and the fiscal code are the two fields the card's save checks, in that
                // order; with both set, the filled card can be saved.
                w.form().setText(customer::Cliente, QStringLiteral("Rossi Mario"));
                w.form().setText(customer::CodFisc, QStringLiteral("RSSMRA80A01H501U"));
            },
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
