// The schedule card against what every register card must do.
#include <QLabel>
#include <QLineEdit>

#include "common/records/AppointmentRecord.h"
#include "common/records/YearlyFile.h"
#include "schedule/Scadenzario.h"
#include "schedule/ScheduleStartScreen.h"
#include "support/CardConformance.h"

namespace qv::test {
namespace {

// A schedule window with 2024 open, as the start screen's Apri leaves it.
CardWindow* openYear() {
    // Enters 2024 on the start screen and presses Apri, leaving the card open over that year as
    // the suite expects.
    auto* w = new TfrmScadenzario;
    w->startScreen().txtAnno->setText(QStringLiteral("2024"));
    w->btnApriClick();
    return w;
}

// Runs the shared card suite once for the schedule card, naming the test after the case.
// returnChain lists the fields in the order Return walks them. fillValid makes a card that passes
// every check. Each breakCheck entry pairs a check, by its number, with an edit that makes it
// fail.
INSTANTIATE_TEST_SUITE_P(
    Schedule, CardConformance,
    ::testing::Values(CardCase{
        .name = "Scadenzario",
        .make = openYear,
        .returnChain = {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp", "txtAvviso", "txtPagatore",
                        "txtCodFisc", "txtNumTessera", "txtCarica", "txtTelCel", "txtRecapito", "txtAnticipi",
                        "txtComplessivo", "txtRateazione", "txtBeneficiario", "txtDettagli", "txtOfficina",
                        "txtCosto", "txtContatto", "txtNote"},
        .fillValid =
            [](CardWindow& w) {
                using namespace appointment;
                // A two-digit day and time, a month from the list, a notice and the payer's data
                // give a valid 5 March 2024.
                w.form().setText(Giorno, QStringLiteral("05"));
                w.form().setText(Mese, QStringLiteral("Marzo"));
                w.form().setText(OreApp, QStringLiteral("09"));
                w.form().setText(MinutiApp, QStringLiteral("30"));
                w.form().setText(Avviso, QStringLiteral("3"));
                w.form().setText(Pagatore, QStringLiteral("Rossi Mario"));
                w.form().setText(CodFisc, QStringLiteral("RSSMRA80A01H501U"));
                w.form().setText(Dettagli, QStringLiteral("Rinnovo polizza"));
            },
        // The two-digit checks, the month and the date fail on texts that are there.
        .breakCheck = {{1, [](CardWindow& w) { w.form().setText(appointment::Giorno, QStringLiteral("5")); }},
                       {5, [](CardWindow& w) { w.form().setText(appointment::OreApp, QStringLiteral("9")); }},
                       {6, [](CardWindow& w) { w.form().setText(appointment::MinutiApp, QStringLiteral("3")); }},
                       {11, [](CardWindow& w) { w.form().setText(appointment::Mese, QStringLiteral("Marz")); }},
                       {12, [](CardWindow& w) {
                            // Each value passes its own two-digit and month checks, but together
                            // they name no real date, so only the date check trips. "31" alone
                            // would be valid with Marzo.
                            w.form().setText(appointment::Giorno, QStringLiteral("31"));
                            w.form().setText(appointment::Mese, QStringLiteral("Febbraio"));
                        }}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
