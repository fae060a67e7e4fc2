// The product card against what every register card must do.
#include "common/records/ProductRecord.h"
#include "products/Magazzino.h"
#include "support/CardConformance.h"

namespace qv::test {
namespace {

// Runs the shared card conformance suite on the product card. returnChain is the order in which
// Return moves between the card's fields. fillValid sets only the code, which is enough for the
// card to count as valid. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Products, CardConformance,
    ::testing::Values(CardCase{
        .name = "Magazzino",
        .make = [] { return new TfrmMagazzino; },
        .returnChain = {"txtCodice", "txtTipologia", "txtMarca", "txtModello", "txtDescrizione", "txtAccessori",
                        "txtFornitore", "txtRecapiti", "txtData", "txtDocumento", "txtOrdine", "txtGiacenza",
                        "txtSottoscorta", "txtCosto", "txtValore", "txtPrezzo", "txtPercIva", "txtPrezzo_con_Iva",
                        "txtCollocazione", "txtNote"},
        .fillValid = [](CardWindow& w) { w.form().setText(product::Codice, QStringLiteral("PZ-001")); },
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
