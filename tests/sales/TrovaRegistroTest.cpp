// The sale search: its line, the sales in file order with the count text,
// the double click that loads the chosen sale into the card, and a year
// whose file does not exist yet.
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "common/records/SaleRecord.h"
#include "sales/Registro.h"
#include "sales/TrovaRegistro.h"
#include "support/Fakes.h"
#include "support/ResultList.h"
#include "support/Widgets.h"
#include "SalesFiles.h"

namespace qv::test {
namespace {

// Decodes as UTF-8, matching how the sale helper reads code, amount and customer.
QString S(const char* s) { return QString::fromUtf8(s); }

class TrovaRegistroTest : public SeamTest {};

TEST_F(TrovaRegistroTest, TheLineHasItsWidthsAndEndsWithTheContact) {
    // The record is built in memory only, with a 27-character code and a customer longer than the
    // line allows.
    RecordBuffer r = makeRecord(kSaleLayout, sale("05/03/2024", "10:30", "PNEUMATICO-INVERNALE-205-55", "97,60",
                                                  "Bianchi Anna Maria Rosaria Teresa"));
    // The code is cut to 22 characters ("PNEUMATICO-INVERNALE-2") and the customer to 30 ("Bianchi
    // Anna Maria Rosaria Ter"); the other pieces stand whole.
    EXPECT_EQ(BuildSaleListLine(r), S("Data: 05/03/2024  Ora: 10:30  Cod. art. PNEUMATICO-INVERNALE-2  Cliente: "
                                      "Bianchi Anna Maria Rosaria Ter  CF: RSSMRA80A01H501U  Tel. 333 1234567"));
    r.setText(sale::Recapito, QString());
    // With no contact the label stays, so the line still ends with "  Tel. " and its trailing
    // blank.
    EXPECT_TRUE(BuildSaleListLine(r).endsWith(S("  Tel. ")));
}

// The sales as recorded, not sorted; the double click loads the chosen one,
// with its number, into the card.
TEST_F(TrovaRegistroTest, ListsInFileOrderAndLoadsTheChosenSale) {
    // "bianchi anna" and "Bianchi Anna" differ only in case, so the "BIANCHI" search below finds
    // both.
    writeSales({sale("20/03/2024", "09:00", "B-2", "10,00", "Verdi Luca"),
                sale("01/03/2024", "11:00", "A-1", "20,00", "bianchi anna"),
                sale("15/03/2024", "12:00", "C-3", "30,00", "Bianchi Anna")});
    TfrmRegistro card;
    card.openYear(S("2024"));
    TfrmTrovaRegistro search(kSales2024, &card);
    EXPECT_EQ(search.windowTitle(), S(" Trova scheda in Registro vendite"));
    // With no criteria every sale is listed, B-2 first, though it is the latest date.
    search.cmdCerca();
    EXPECT_EQ(listCount(search), 3);
    EXPECT_TRUE(listLines(search)[0].contains(S("B-2")));
    EXPECT_TRUE(listLines(search)[2].contains(S("C-3")));
    EXPECT_EQ(child<QLabel>(search, "lblTrovate")->text(), S("Il presente riepilogo contiene 3 schede."));

    TfrmTrovaRegistro chosen(kSales2024, &card);
    // The lower-case "registro" marker loads the chosen sale into the card; "Registro" loads
    // nothing.
    chosen.setMarker(S("registro"));
    child<QLineEdit>(chosen, "txtCliente")->setText(S("BIANCHI"));
    // "mar" matches the stored "Marzo"; Verdi is also in March but fails the customer criterion.
    child<QLineEdit>(chosen, "txtMeseRit")->setText(S("mar"));
    chosen.cmdCerca();
    ASSERT_EQ(listCount(chosen), 2);
    EXPECT_TRUE(listLines(chosen)[0].contains(S("A-1")));
    // The second line is C-3, the file's third record, so the card's position shows "3".
    selectLine(chosen, 1);
    chosen.cmdRicarica();
    EXPECT_EQ(card.form().text(sale::Codice), S("C-3"));
    EXPECT_EQ(card.form().text(sale::DataRit), S("15/03/2024"));
    EXPECT_EQ(card.position()->text(), S("3"));
}

TEST_F(TrovaRegistroTest, AnotherMarkerLoadsNothingAndAMissingYearIsCreatedEmpty) {
    TfrmRegistro card;
    // The card opens no year; searching a missing year creates its file and lists none.
    TfrmTrovaRegistro search(S("2031.ven"), &card);
    search.setMarker(S("Registro"));
    search.cmdCerca();
    EXPECT_TRUE(QFile::exists(path(S("2031.ven"))));
    EXPECT_EQ(child<QLabel>(search, "lblTrovate")->text(), S("Il presente riepilogo contiene 0 schede."));

    writeSales({sale("20/03/2024", "09:00", "B-2", "10,00")});
    TfrmTrovaRegistro other(kSales2024, &card);
    other.setMarker(S("Registro"));
    other.cmdCerca();
    selectLine(other, 0);
    other.cmdRicarica();
    // The sale was chosen, but with the other marker the card's code and position stay empty.
    EXPECT_EQ(card.form().text(sale::Codice), QString());
    EXPECT_EQ(card.position()->text(), QString());
}

}  // namespace
}  // namespace qv::test
