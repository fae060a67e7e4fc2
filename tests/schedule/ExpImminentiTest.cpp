// The deadline grids: which records each takes from which year, the stable
// date-and-time order that keeps each row's file number, the columns and
// their editing, the export, help and a failed read.
#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include "common/records/ArchiveError.h"
#include "common/reports/SpreadsheetGrid.h"
#include "schedule/ExpImminenti.h"
#include "schedule/ExpScadenzario.h"
#include "schedule/ScadenzarioHelp.h"
#include "support/Fakes.h"
#include "support/UnreadableExport.h"
#include "support/Widgets.h"
#include "ScheduleFiles.h"

namespace qv::test {
namespace {

using namespace appointment;

QString S(const char* s) { return QString::fromUtf8(s); }

class ExpImminentiTest : public SeamTest {
protected:
    // Each row as "N. date time key".
    static QStringList rows(ExportWindow& w) {
        QStringList out;
        const SpreadsheetGridModel& g = w.grid();
        for (int r = 0; r < g.rowCount(); ++r) {
            out << QStringList{g.cell(r, 0), g.cell(r, 1), g.cell(r, 2), g.cell(r, 20)}.join(QLatin1Char(' '));
        }
        return out;
    }
};

TEST_F(ExpImminentiTest, TheDayGridListsItsDayByTimeWithEachRowsFileNumber) {
    writeAppointments("2024", {deadline(S("05/03/2024"), S("09:30"), S("0")),
                               deadline(S("06/03/2024"), S("07:00"), S("0")),
                               deadline(S("05/03/2024"), S("08:15"), S("0")),
                               deadline(S("05/03/2024"), S("09:30"), S("0"), S("stessa ora, dopo"))});
    TfrmExpGiornaliere w(QDate(2024, 3, 5));
    EXPECT_EQ(w.fill(), 4);
    // Equal keys keep the file's order.
    EXPECT_EQ(rows(w), (QStringList{"2 05/03/2024 08:15 03050815", "1 05/03/2024 09:30 03050930",
                                    "3 05/03/2024 09:30 03050930"}));
    EXPECT_EQ(w.grid().cell(2, 13), S("stessa ora, dopo"));
    EXPECT_EQ(w.windowTitle(), S(" Scadenze del giorno"));
    // A day with nothing gives an empty grid.
    TfrmExpGiornaliere empty(QDate(2024, 3, 7));
    empty.fill();
    EXPECT_EQ(empty.grid().rowCount(), 0);
}

// 5 March and 28 February: the March grid takes 5 March only (and a month
// stored in lower case); the imminent grid, both being in their notice
// period, puts 28 February first.
TEST_F(ExpImminentiTest, TheMonthAndImminentGridsTakeTheirRecords) {
    AppointmentFields lower = deadline(S("20/03/2024"), S("10:00"), S("0"));
    lower[Mese] = S("marzo");
    writeAppointments("2024", {deadline(S("05/03/2024"), S("10:00"), S("10")),
                               deadline(S("28/02/2024"), S("10:00"), S("10")), lower,
                               deadline(S("31/02/2024"), S("10:00"), S("10")),  // damaged: skipped
                               deadline(S("01/03/2024"), S("10:00"), S("1,5"))});
    TfrmExpMensili month(QDate(2024, 3, 17));
    month.fill();
    // "N." counts the records taken, in file order.
    EXPECT_EQ(rows(month), (QStringList{"3 01/03/2024 10:00 03011000", "1 05/03/2024 10:00 03051000",
                                        "2 20/03/2024 10:00 03201000"}));
    EXPECT_EQ(month.windowTitle(), S(" Scadenze del mese"));

    clock.current = QDateTime(QDate(2024, 2, 26), QTime(8, 0));
    TfrmExpImminenti imminent(clock.current.date());
    imminent.fill();
    EXPECT_EQ(rows(imminent), (QStringList{"2 28/02/2024 10:00 02281000", "1 05/03/2024 10:00 03051000"}));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(imminent.windowTitle(), S(" Scadenze imminenti"));
}

// The imminent grid reads the current year's file only: a deadline of 2
// January next year is not shown in December.
TEST_F(ExpImminentiTest, TheImminentGridReadsTheCurrentYearOnly) {
    writeAppointments("2025", {deadline(S("02/01/2025"), S("09:00"), S("30"))});
    clock.current = QDateTime(QDate(2024, 12, 20), QTime(8, 0));
    expectDialog(dialogs, S("frmExpImminenti"), [](QDialog& d) {
        EXPECT_EQ(static_cast<ExportWindow&>(d).grid().rowCount(), 0);
    });
    OpenImminentDeadlines(nullptr);
    EXPECT_TRUE(QFile::exists(path(S("2024.sca"))));
}

TEST_F(ExpImminentiTest, ColumnsEditingAndTheExport) {
    AppointmentFields r = deadline(S("05/03/2024"), S("10:00"), S("0"));
    r[CodFisc] = S("RSSMRA80A01H501U");
    r[Officina] = S("Bonifico");
    r[Costo] = S("100,00");
    r[DaConfermare] = S("Sì");
    r[Effettuata] = S("No");
    r[Note] = S("nota");
    writeAppointments("2024", {r});
    TfrmExpGiornaliere w(QDate(2024, 3, 5));
    w.fill();
    SpreadsheetGridModel& g = w.grid();
    ASSERT_EQ(g.columnCount(), 21);
    EXPECT_EQ(g.headerData(0, Qt::Horizontal).toString(), S("N."));
    EXPECT_EQ(g.headerData(14, Qt::Horizontal).toString(), S("Modalità di pagamento"));
    EXPECT_EQ(g.headerData(20, Qt::Horizontal).toString(), S("Codice univoco"));
    EXPECT_EQ(g.cell(0, 4), S("RSSMRA80A01H501U"));
    EXPECT_EQ(g.cell(0, 17), S("Sì"));
    EXPECT_EQ(g.cell(0, 19), S("nota"));
    for (int c = 0; c <= 20; ++c) {
        const bool editable = (c >= 14 && c <= 18) || c == 20;
        EXPECT_EQ(bool(g.flags(g.index(0, c)) & Qt::ItemIsEditable), editable) << "column " << c;
    }
    // An edit reaches the export, never the file.
    ASSERT_TRUE(g.setData(g.index(0, 15), S("120,00")));
    dialogs.confirmAnswers = {true, false};
    w.cmdEsportaClick();
    const QByteArray bytes = fileBytes(S("Scadenze_Giornaliere.xls"));
    EXPECT_TRUE(bytes.contains("<x:Name>Scadenze del giorno</x:Name>"));
    EXPECT_TRUE(bytes.contains("width=200>Codice fiscale</td>"));
    EXPECT_TRUE(bytes.contains("width=250>Appuntamento da confermare</td>"));
    EXPECT_TRUE(bytes.contains("width=250>Pagamento effettuato</td>"));
    EXPECT_TRUE(bytes.contains("width=150>Codice univoco</td>"));
    EXPECT_FALSE(bytes.contains(">N.</td>"));
    EXPECT_TRUE(bytes.contains(">120,00</td>"));
    EXPECT_EQ(bytes.count("<td"), 20 * 2);
    EXPECT_EQ(storedAppointment("2024", 1).text(Costo), S("100,00"));
}

TEST_F(ExpImminentiTest, AnEmptyYearExportsTheHeaderRowOnly) {
    TfrmExpImminenti w(QDate(2024, 3, 5));
    EXPECT_EQ(w.fill(), 0);
    EXPECT_EQ(w.grid().rowCount(), 0);
    dialogs.confirmAnswers = {true, false};
    w.cmdEsportaClick();
    const QByteArray bytes = fileBytes(S("Scadenze_Imminenti.xls"));
    EXPECT_TRUE(bytes.contains("<x:Name>Scadenze imminenti</x:Name>"));
    EXPECT_EQ(bytes.count("<td"), 20);
}

// The help titles differ by one word: "o" for the imminent grid, "e" for the
// others; the paragraphs are the same five.
TEST_F(ExpImminentiTest, HelpTitles) {
    const std::pair<ExportWindow*, QString> grids[] = {
        {new TfrmExpImminenti(QDate(2024, 3, 5)), S("Visualizzazione scadenze o appuntamenti.")},
        {new TfrmExpGiornaliere(QDate(2024, 3, 5)), S("Visualizzazione scadenze e appuntamenti.")},
        {new TfrmExpMensili(QDate(2024, 3, 5)), S("Visualizzazione scadenze e appuntamenti.")},
    };
    for (const auto& [grid, title] : grids) {
        const std::unique_ptr<ExportWindow> owned(grid);
        dialogs.modalScripts.push_back([title = title](QDialog& viewer) {
            EXPECT_EQ(child<QLabel>(viewer, "lblTitolo")->text(), title);
            return int(QDialog::Rejected);
        });
        child<QAbstractButton>(*grid, "cmdGuida")->click();
        EXPECT_EQ(grid->config().help.paragraphs.size(), 5);
    }
}

// A year that cannot be read says so, and the rows read before stay, sorted.
TEST_F(ExpImminentiTest, AnUnreadableYearIsReported) {
    ASSERT_TRUE(QDir(folder()).mkdir(S("2024.sca")));
    TfrmExpMensili w(QDate(2024, 3, 5));
    EXPECT_EQ(w.fill(), -1);
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Plain, kArchiveAccessMessage}}));
}

// The three grids and the year's export over a year that cannot be read:
// each says so again at its export and keeps the last good spreadsheet.
TEST_F(ExpImminentiTest, NoWindowOfAnUnreadableYearExports) {
    const QDate day(2024, 3, 5);  // the clock's day too
    const UnreadableExport windows[] = {
        {"frmExpImminenti", S("2024.sca"), S("Scadenze_Imminenti.xls"), [] { OpenImminentDeadlines(nullptr); }},
        {"frmExpGiornaliere", S("2024.sca"), S("Scadenze_Giornaliere.xls"), [day] { OpenDayDeadlines(nullptr, day); }},
        {"frmExpMensili", S("2024.sca"), S("Scadenze_Mensili.xls"), [day] { OpenMonthDeadlines(nullptr, day); }},
        {"frmExpScadenzario", S("2024.sca"), S("Scadenzario_e_Appuntamenti.xls"),
         [this] { OpenScheduleExport(nullptr, path(S("2024.sca"))); }},
    };
    for (const UnreadableExport& w : windows) ExpectUnreadableRegisterExportsNothing(dialogs, w);
}

}  // namespace
}  // namespace qv::test
