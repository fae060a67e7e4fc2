// The calls card against what every register card must do.
#include "calls/Chiamate.h"
#include "common/records/CallRecord.h"
#include "support/CardConformance.h"

namespace qv::test {
namespace {

// The card is opened over 2024 before the shared checks get it, so each check starts from a card
// that already has a year and the date and time it fills in.
TfrmChiamate* openedCard() {
    auto* card = new TfrmChiamate;
    card->openYear(QStringLiteral("2024"));
    return card;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, CardConformance,
    ::testing::Values(CardCase{
        .name = "Chiamate",
        .make = [] { return openedCard(); },
        .returnChain = {"txtGiornoRit", "txtMeseRit", "txtOreRit", "txtMinutiRit", "txtOggetto", "txtProdotti",
                        "txtRisposta", "txtGrado", "txtConclusioni", "txtDurata", "txtCliente", "txtCodFisc",
                        "txtZona", "txtRecapito", "txtTelCel", "txtEmail", "txtNote", "txtOperatore"},
        .fillValid =
            [](CardWindow& w) {
                // Only the subject and the customer are filled; the day, month, hour and minute
                // stay as the opened card set them, and with these two fields the card counts as
                // valid.
                w.form().setText(call::Oggetto, QStringLiteral("Proposta polizza"));
                w.form().setText(call::Cliente, QStringLiteral("Rossi Mario"));
            },
        .breakCheck =
            {
                {1, [](CardWindow& w) { w.form().setText(call::GiornoRit, QStringLiteral("5")); }},
                {5, [](CardWindow& w) { w.form().setText(call::OreRit, QStringLiteral("9")); }},
                {6, [](CardWindow& w) { w.form().setText(call::MinutiRit, QStringLiteral("7")); }},
                {9, [](CardWindow& w) { w.form().setText(call::MeseRit, QStringLiteral("Marz")); }},
                {10,
                 [](CardWindow& w) {
                     // Day 30 and February each pass on their own; only together do they name no
                     // real date, so this break lies in the pair and not in either field.
                     w.form().setText(call::GiornoRit, QStringLiteral("30"));
                     w.form().setText(call::MeseRit, QStringLiteral("Febbraio"));
                 }},
            },
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
