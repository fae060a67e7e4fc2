// The staff card against what every register card must do.
#include "common/records/StaffRecord.h"
#include "staff/Istruttori.h"
#include "support/CardConformance.h"

namespace qv::test {
namespace {

// Sets both contract dates in one step. Used for the valid fill and for the interval break, where
// a start of 02/01/2025 lies after an end of 01/01/2025.
void setDates(CardWindow& w, const char* decorrenza, const char* scadenza) {
    w.form().setText(staff::Decorrenza, QString::fromLatin1(decorrenza));
    w.form().setText(staff::Scadenza, QString::fromLatin1(scadenza));
}

// Runs the shared CardConformance suite with one case for the staff card. The final lambda names
// each instance after the case's name.
INSTANTIATE_TEST_SUITE_P(
    Staff, CardConformance,
    ::testing::Values(CardCase{
        .name = "Istruttori",
        .make = [] { return new TfrmIstruttori; },
        // Record order: the mobile before the office phone; from the
        // instalment back to the surname.
        .returnChain = {"txtCognome", "txtNome", "txtCodFisc", "txtSesso", "txtDataNasc", "txtComuneNasc",
                        "txtProvNasc", "txtIva", "txtIndirizzo", "txtCap", "txtComuneRes", "txtProvRes", "txtStato",
                        "txtFamiliari", "txtRecapito", "txtTelCasa", "txtTelCel", "txtTelUff", "txtFax", "txtEmail",
                        "txtQualifiche", "txtProfessione", "txtIban", "txtIntestatario", "txtBanca", "txtCarta",
                        "txtScadeCarta", "txtProdotti", "txtPagamento", "txtNote", "txtTipoDoc", "txtNumDoc",
                        "txtEnteRil", "txtDataRil", "txtDataSca", "txtCodice", "txtCategoria", "txtZona",
                        "txtAcquisto", "txtDecorrenza", "txtScadenza", "txtPreavviso", "txtTotale",
                        "txtFrazionamento", "txtRata"},
        .fillValid =
            [](CardWindow& w) {
                // The smallest valid card: surname, name, a start date before the expiry, and a
                // numeric notice. The break-check changes each spoil one of these on a text that
                // is present, such as 31/02/2024 or month 13.
                w.form().setText(staff::Cognome, QStringLiteral("Rossi"));
                w.form().setText(staff::Nome, QStringLiteral("Mario"));
                setDates(w, "01/01/2024", "31/12/2024");
                w.form().setText(staff::Preavviso, QStringLiteral("30"));
            },
        // The date checks and the interval fail on texts that are there.
        .breakCheck = {{4, [](CardWindow& w) { w.form().setText(staff::Decorrenza, QStringLiteral("31/02/2024")); }},
                       {5, [](CardWindow& w) { w.form().setText(staff::Scadenza, QStringLiteral("1/13/2024")); }},
                       {6, [](CardWindow& w) { setDates(w, "02/01/2025", "01/01/2025"); }}},
    }),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
