// The sales card against what every register card must do.
#include "common/records/SaleRecord.h"
#include "sales/Registro.h"
#include "support/CardConformance.h"

namespace qv::test {
namespace {

// The card is opened on 2024 before the shared checks use it, and it is returned as a raw pointer
// for the suite's factory.
TfrmRegistro* openCard() {
    auto* card = new TfrmRegistro;
    card->openYear(QStringLiteral("2024"));
    return card;
}

// Sets each listed field of the card's form from a UTF-8 literal.
void setFields(CardWindow& w, std::initializer_list<std::pair<int, const char*>> texts) {
    for (const auto& [field, text] : texts) w.form().setText(field, QString::fromUtf8(text));
}

// returnChain is the order in which Return moves focus through the card. Each breakCheck number is
// a check's zero-based place in the save order: 1 is the two-digit day and 12 the date that does
// not exist.
INSTANTIATE_TEST_SUITE_P(
    Sales, CardConformance,
    ::testing::Values(CardCase{
        .name = "Registro",
        .make = [] { return openCard(); },
        .returnChain = {"txtGiornoRit", "txtMeseRit", "txtOreRit", "txtMinutiRit", "txtCodice", "txtTipologia",
                        "txtDescrizione", "txtImporto", "txtConsegna", "txtPagamento", "txtCliente", "txtCodFisc",
                        "txtZona", "txtRecapito", "txtTelCel", "txtEmail", "txtNote", "txtOperatore"},
        .fillValid =
            [](CardWindow& w) {
                // The fewest fields that pass every save check.
                setFields(w, {{sale::GiornoRit, "05"}, {sale::MeseRit, "Marzo"}, {sale::OreRit, "10"},
                              {sale::MinutiRit, "30"}, {sale::Codice, "P-205"}, {sale::Tipologia, "Pneumatico"},
                              {sale::Cliente, "Rossi Mario"}, {sale::CodFisc, "RSSMRA80A01H501U"}});
            },
        // Checks that fail by a wrong text rather than an empty one: the one-
        // character day, hours and minutes, the month, the date.
        .breakCheck = {{1, [](CardWindow& w) { setFields(w, {{sale::GiornoRit, "5"}}); }},
                       {5, [](CardWindow& w) { setFields(w, {{sale::OreRit, "9"}}); }},
                       {6, [](CardWindow& w) { setFields(w, {{sale::MinutiRit, "7"}}); }},
                       {11, [](CardWindow& w) { setFields(w, {{sale::MeseRit, "Marz"}}); }},
                       {12,
                        [](CardWindow& w) {
                            // Both texts are valid on their own; only together do they name 31/02,
                            // which fails the date check.
                            setFields(w, {{sale::GiornoRit, "31"}, {sale::MeseRit, "Febbraio"}});
                        }}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
