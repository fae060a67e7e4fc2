// The calls listings and export from the card's buttons, over a year that
// holds calls of another year, a damaged record and a record cut short: what
// each window lists, its columns, and the spreadsheet written.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <cstring>

#include "CallsFixture.h"
#include "calls/ChiamateGrid.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/ui/lists/ListingWindow.h"
#include "support/Listings.h"

namespace qv::test {
namespace {

// Every field of a call, each its own text; the head from a date and a month's name.
CallTexts fullCall(const char* date, const char* month, const char* subject) {
    // Each field from the subject onward gets its own layout name followed by the subject, so
    // every column of a listing can be told apart. The head fields and the note are then set apart
    // from that.
    CallTexts t;
    for (int f = call::Oggetto; f < call::FieldCount; ++f) {
        t[call::Field(f)] = QString::fromLatin1(kCallLayout.name(f).data()) + QStringLiteral(" ") +
                            QString::fromLatin1(subject);
    }
    const QString d = QString::fromLatin1(date);
    t[call::GiornoRit] = d.left(2);
    t[call::MeseRit] = QString::fromLatin1(month);
    t[call::AnnoRit] = d.right(4);
    t[call::DataRit] = d;
    t[call::OraRit] = QStringLiteral("10:00");
    t[call::Oggetto] = QString::fromLatin1(subject);
    // The note's < and & show whether the spreadsheet escapes the text.
    t[call::Note] = QStringLiteral("a < b & c");
    return t;
}

class RiepiloghiTelTest : public CallsFixture {
protected:
    // In file order the records are Primo (2024), Anno prima (2023), Aprile, the damaged record, a
    // byte copy of Primo, and a short tail of 700 bytes. A listing of 2024 can therefore show at
    // most four rows.
    RiepiloghiTelTest() {
        writeRecords(QStringLiteral("2024.tel"), kCallLayout,
                     QList<CallTexts>{fullCall("05/03/2024", "Marzo", "Primo"),
                                      fullCall("05/03/2023", "Marzo", "Anno prima"),
                                      fullCall("20/04/2024", "Aprile", "Aprile")});
        // A record another program left: every length byte 255 (read as the
        // field's width) over junk, but the year of the register.
        QByteArray damaged(kCallLayout.size(), '\xa7');
        // Every field starts with a length byte of 0xff.
        for (int f = 0; f < call::FieldCount; ++f) damaged[kCallLayout.offset(f)] = char(0xff);
        // The year, day and month get readable length-prefixed text, so the damaged record still
        // falls on 5 March 2024. Its month is in capitals.
        std::memcpy(damaged.data() + kCallLayout.offset(call::AnnoRit), "\x04" "2024", 5);
        std::memcpy(damaged.data() + kCallLayout.offset(call::GiornoRit), "\x02" "05", 3);
        std::memcpy(damaged.data() + kCallLayout.offset(call::MeseRit), "\x05MARZO", 6);
        QFile file(path(QStringLiteral("2024.tel")));
        EXPECT_TRUE(file.open(QIODevice::Append));
        file.write(damaged);
        file.write(fileBytes(QStringLiteral("2024.tel")).left(kCallLayout.size()));  // "Primo" again
        // The 700 bytes are fewer than one record, so they never make a row.
        file.write(QByteArray(700, 'x'));                                          // cut short: never read
        file.close();
        openYear(QStringLiteral("2024"));
    }

    ListingSeen open(const char* button, const char* window, std::function<void(ListingWindow&)> choose = {},
                     bool exportIt = false) {
        return OpenListingFrom(dialogs, card(), button, window, choose, exportIt);
    }
    static void pick(ListingWindow& w, int day, int month) { PickListingPeriod(w, day, month); }
};

const QStringList kGridHeaders = {
    "N.", "Data chiamata", "Ora chiamata", "Oggetto della chiamata", "Prodotti e servizi proposti",
    "Risposta del cliente", "Grado di interesse", "Conclusioni", "Durata", "Cognome e nome cliente",
    "Codice fiscale", "Zona di appartenenza", "Recapito preferenziale", "Tel. cellulare", "Indirizzo e-mail", "Note",
    "Operatore / Agente"};
// The damaged subject is read as 250 junk characters.
const QString kJunk = QString(250, QChar(0xa7));

// 5 March lists Primo, the damaged record (MARZO matches despite its case) and the copy of Primo,
// numbered 1 to 3. The 2023 call with the same day and month is left out.
TEST_F(RiepiloghiTelTest, TheDailyListingListsTheDayOfTheCardsYear) {
    const ListingSeen seen =
        open("cmdRiepGiornaliero", "frmRiepGiornalieroTel", [](ListingWindow& w) { pick(w, 5, 3); });
    EXPECT_EQ(seen.year, QStringLiteral("2024"));
    EXPECT_EQ(seen.column(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(seen.column(3), (QStringList{"Primo", kJunk, "Primo"}));
    EXPECT_EQ(seen.headers, kGridHeaders);
    EXPECT_EQ(seen.widths,
              (QList<int>{60, 150, 150, 300, 300, 250, 250, 300, 200, 250, 180, 250, 220, 220, 250, 300, 250}));
}

// April holds only one call, so the numbering starts again at 1. May finds nothing.
TEST_F(RiepiloghiTelTest, TheMonthlyListingListsTheMonthAndRestartsItsNumbers) {
    const ListingSeen april = open("cmdRiepMensile", "frmRiepMensileTel", [](ListingWindow& w) { pick(w, 1, 4); });
    EXPECT_EQ(april.column(0), QStringList{"1"});
    EXPECT_EQ(april.column(3), QStringList{"Aprile"});
    const ListingSeen may = open("cmdRiepMensile", "frmRiepMensileTel", [](ListingWindow& w) { pick(w, 1, 5); });
    EXPECT_TRUE(may.column(3).isEmpty());
}

// The year lists the four 2024 records in file order and skips the 2023 call and the short tail.
// The export window lists the same rows.
TEST_F(RiepiloghiTelTest, TheYearlyListingAndTheExportListTheYearAsTheyOpen) {
    const ListingSeen year = open("cmdRiepAnnuale", "frmRiepAnnualeTel");
    EXPECT_EQ(year.column(3), (QStringList{"Primo", "Aprile", kJunk, "Primo"}));
    EXPECT_EQ(year.column(0), (QStringList{"1", "2", "3", "4"}));
    const ListingSeen all = open("cmdEsporta", "frmExpChiamate");
    EXPECT_EQ(all.column(3), year.column(3));
    EXPECT_EQ(all.headers, kGridHeaders);
    // The export's widths differ from the listing's in three columns: the answer is 300, the
    // interest 200 and the duration 180.
    EXPECT_EQ(all.widths,
              (QList<int>{60, 150, 150, 300, 300, 300, 200, 250, 180, 250, 180, 250, 220, 220, 250, 300, 250}));
}

// The export window's spreadsheet, byte for byte; the yearly listing's
// differs only in its sheet's name and three widths.
TEST_F(RiepiloghiTelTest, TheExportsAreWrittenWithoutTheRunningNumber) {
    // Passing true makes the helper also write the spreadsheet into the program folder.
    open("cmdEsporta", "frmExpChiamate", {}, true);
    const QByteArray exported = fileBytes(QStringLiteral("Registro_Chiamate.xls"));
    QFile goldenFile(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/excel/Registro_Chiamate.xls"));
    ASSERT_TRUE(goldenFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported, goldenFile.readAll());
    // The spreadsheet names the last column "Operatore o agente", unlike the grid, and it escapes
    // the note's < and &.
    EXPECT_TRUE(exported.contains(">Operatore o agente</td>"));
    EXPECT_TRUE(exported.contains("a &lt; b &amp; c"));

    open("cmdRiepAnnuale", "frmRiepAnnualeTel", {}, true);
    QByteArray yearly = fileBytes(QStringLiteral("Chiamate_Annuali.xls"));
    ASSERT_FALSE(yearly.isEmpty());
    // These replacements change the sheet's name and the three widths that differ. After them, the
    // yearly file must match the export byte for byte.
    yearly.replace("Chiamate Annuali", "Registro Chiamate");
    yearly.replace("width=250>Risposta del cliente", "width=300>Risposta del cliente");
    yearly.replace("width=250>Grado di interesse", "width=200>Grado di interesse");
    yearly.replace("width=250>Durata", "width=180>Durata");
    EXPECT_EQ(yearly, exported);
}

TEST_F(RiepiloghiTelTest, AnUnreadableYearSaysSoAndKeepsTheSelection) {
    // A folder with the file's name leaves the year unreadable.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("2024.tel"))));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("2024.tel")));
    bool panelStays = false;
    // The year panel stays visible after the failure, and the access message appears exactly once.
    open("cmdRiepGiornaliero", "frmRiepGiornalieroTel", [&](ListingWindow& w) {
        pick(w, 5, 3);
        panelStays = w.panAnno->isVisibleTo(&w);
    });
    EXPECT_TRUE(panelStays);
    EXPECT_EQ(dialogs.texts(), QStringList{kArchiveAccessMessage});
    dialogs.messages.clear();
    // The export window fails the same way, with the same single message.
    open("cmdEsporta", "frmExpChiamate");
    EXPECT_EQ(dialogs.texts(), QStringList{kArchiveAccessMessage});
}

TEST_F(RiepiloghiTelTest, NoListingOfAnUnreadableYearExports) {
    ExpectNoListingOfAnUnreadableYearExports(dialogs, card(), QStringLiteral("2024.tel"),
                                             [this](RegisterListingKind kind) { return CallListing(card(), kind); });
}

// The monthly window's help icon opens a second modal, nested inside the first, with its own
// title.
TEST_F(RiepiloghiTelTest, EachWindowHasItsHelp) {
    EXPECT_EQ(CallListingsHelpTopic().paragraphs.size(), 3);
    EXPECT_EQ(ExpChiamateHelpTopic().paragraphs.size(), 3);
    expectDialog(dialogs, QStringLiteral("frmRiepMensileTel"), [&](QDialog& d) {
        expectDialog(dialogs, QStringLiteral("frmGuida"), [](QDialog& viewer) {
            EXPECT_EQ(child<QLabel>(viewer, "lblTitolo")->text(), QStringLiteral("Riepilogo chiamate."));
        });
        click(d, "icoGuida");
    });
    click(card(), "cmdRiepMensile");
    EXPECT_EQ(dialogs.modalsRun, (QStringList{"frmRiepMensileTel", "frmGuida"}));
}

}  // namespace
}  // namespace qv::test
