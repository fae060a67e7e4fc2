// The list lines the yearly registers share: fixed-width pieces of the
// trimmed fields, cut or padded, and the last field whole.
#include <gtest/gtest.h>

#include "common/records/AppointmentRecord.h"
#include "common/records/CallRecord.h"
#include "common/search/RegisterLines.h"

namespace qv {
namespace {

// The expected text shows how each field is placed: it is trimmed, then padded with blanks or cut
// to a fixed width. The customer "Verdi Giuseppe Maria Antonio Luigi" keeps only its first 30
// characters, "Verdi Giuseppe Maria Antonio L". Only the last field, the contact, is printed
// whole.
TEST(RegisterLines, TheCallLineHasFixedWidthsAndThePreferredContactWhole) {
    RecordBuffer r(kCallLayout);
    r.setText(call::DataRit, QStringLiteral("05/03/2024"));
    r.setText(call::OraRit, QStringLiteral("09:30"));
    r.setText(call::Oggetto, QStringLiteral("Polizza"));
    r.setText(call::Cliente, QStringLiteral("Verdi Giuseppe Maria Antonio Luigi"));
    r.setText(call::CodFisc, QStringLiteral("VRDGPP"));
    // The blanks before and after Recapito are dropped from the line. TelCel is also set, but
    // "333" does not appear in the expected text, so with Recapito filled in only Recapito is
    // printed.
    r.setText(call::Recapito, QStringLiteral("  0543 123456 ufficio "));
    r.setText(call::TelCel, QStringLiteral("333"));
    EXPECT_EQ(BuildCallListLine(r),
              QStringLiteral("Data: 05/03/2024  Ora: 09:30  Oggetto: Polizza                         "
                             "Cliente: Verdi Giuseppe Maria Antonio L  CF: VRDGPP            Tel. 0543 123456 ufficio"));
}

TEST(RegisterLines, TheAppointmentLineCutsTheCauseAndTheNamesAndEndsWithTheAmount) {
    RecordBuffer r(kAppointmentLayout);
    // The 45 characters are cut to their first 35, which end at "impianto". Two blanks then
    // separate the cause from "Data:".
    r.setText(appointment::Dettagli, QStringLiteral("Sopralluogo per preventivo impianto elettrico"));  // 45
    r.setText(appointment::Data, QStringLiteral("12/04/2024"));
    // The time is padded to five characters: "9:05" gets one blank, plus the two that separate the
    // fields. Compare "09:30" in the call line, which gets only the two.
    r.setText(appointment::Ora, QStringLiteral("9:05"));
    // The 31 characters are cut to 24, "Bianchi Giovanni Battist".
    r.setText(appointment::Pagatore, QStringLiteral("Bianchi Giovanni Battista Maria"));  // 31
    // The accented letter counts as one character when the name is padded, so the line's widths
    // stay the same as for plain letters.
    r.setText(appointment::Beneficiario, QString::fromUtf8("Nicolò"));
    // The amount is trimmed and put after the euro sign. It ends the line with no padding.
    r.setText(appointment::Costo, QStringLiteral(" 120,50 "));
    EXPECT_EQ(BuildAppointmentListLine(r),
              QString::fromUtf8("Sopralluogo per preventivo impianto  Data: 12/04/2024  Ora: 9:05   "
                                "Cliente: Bianchi Giovanni Battist  Agente:  Nicolò                    € 120,50"));
}

}  // namespace
}  // namespace qv
