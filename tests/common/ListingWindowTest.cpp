// The listing window of the yearly registers on a configuration of its own:
// the head's filter, the selection panel's two states, an empty file, a file
// that cannot be read (and is not exported), and a yearly listing that fills
// as it opens.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest/QTest>
#include <memory>

#include "common/records/ArchiveError.h"
#include "common/records/CallRecord.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/ui/lists/ListingWindow.h"
#include "support/Fakes.h"
#include "support/Records.h"
#include "support/TabStops.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

using Call = FieldTexts<call::Field>;

// Gives only the four fields the yearly filter and the grid read; the cases pass empty strings
// where a field should stay blank.
Call head(const char* day, const char* month, const char* year, const char* subject) {
    return {{call::GiornoRit, day}, {call::MeseRit, month}, {call::AnnoRit, year}, {call::Oggetto, subject}};
}

// The cases show the filter trims spaces and ignores letter case but compares whole texts: " MARZO
// " matches month 3, while "Mar" fails the month and "5" fails the day "05".
TEST(YearlyHeadFilter, DayMonthAndYearTrimmedInAnyCase) {
    struct Case {
        Call record;
        // The expected results of byDay, byMonth and byYear for the record.
        bool day, month, year;  // listed by the day, the month and the year filters
    };
    const Case cases[] = {
        {head("05", "Marzo", "2024", ""), true, true, true},
        {head(" 05 ", " MARZO ", " 2024", ""), true, true, true},
        {head("05", "marzo", "2023", ""), false, false, false},
        {head("5", "Marzo", "2024", ""), false, true, true},
        {head("05", "Mar", "2024", ""), false, false, true},
        {head("05", "", "2024", ""), false, false, true},
        {head("", "", "", ""), false, false, false},
    };
    // A day asks for the day, the month and the year at once, so the "05", "Mar", "2024" row fails
    // it on its month alone.
    const RecordFilter byDay = YearlyHeadFilter(QStringLiteral("05"), 3, QStringLiteral("2024"));
    // An empty day lists by month and year. The year is given here with spaces of its own, and the
    // plain "2024" rows still pass, so the arguments are trimmed as well as the fields.
    const RecordFilter byMonth = YearlyHeadFilter(QString(), 3, QStringLiteral(" 2024 "));
    // Month 0 with no day keeps only the year test; the all-blank record still fails because its
    // year is empty.
    const RecordFilter byYear = YearlyHeadFilter(QString(), 0, QStringLiteral("2024"));
    for (const Case& c : cases) {
        // The filters take the record's raw bytes, so each case is packed through the call layout
        // first.
        const RecordBuffer r = makeRecord(kCallLayout, c.record);
        SCOPED_TRACE(r.text(call::GiornoRit).toStdString() + "|" + r.text(call::MeseRit).toStdString() + "|" +
                     r.text(call::AnnoRit).toStdString());
        EXPECT_EQ(byDay(r.bytes().constData()), c.day);
        EXPECT_EQ(byMonth(r.bytes().constData()), c.month);
        EXPECT_EQ(byYear(r.bytes().constData()), c.year);
    }
}

// Each configuration lists the calls stored in 2024.tel in the test's folder, with the year fixed
// at 2024 to match the records writeYear stores.
class ListingWindowTest : public SeamTest {
protected:
    ListingConfig config(ListingPeriod period) {
        static const HelpTopic help{QStringLiteral("Riepilogo di prova."), {QStringLiteral("Uno.")}};
        ListingConfig c;
        c.period = period;
        c.window.caption = QStringLiteral(" Riepilogo di prova");
        c.window.objectName = QStringLiteral("frmRiepProva");
        c.window.layout = &kCallLayout;
        c.window.archivePath = [this] { return path(QStringLiteral("2024.tel")); };
        // Only the day and the subject are declared, yet the tests read the subject from column 2
        // and 1, 2 from column 0, so the grid puts a numbering column before them.
        c.window.columns = {{QStringLiteral("Giorno"), 80, FieldCell(kCallLayout, call::GiornoRit)},
                            {QStringLiteral("Oggetto"), 200, FieldCell(kCallLayout, call::Oggetto)}};
        c.window.fileName = QStringLiteral("Prova.xls");
        c.window.sheetName = QStringLiteral("Prova");
        c.window.help = help;
        c.window.showHelp = [](QWidget*, const HelpTopic&) {};
        c.year = [] { return QStringLiteral("2024"); };
        return c;
    }
    // Three of the five records are March 2024 (spelled Marzo and MARZO), one is March 2023 and
    // one January 2024. Day 05 of March therefore lists a and c, March lists a, b and c, and the
    // year lists a, b, c and d.
    void writeYear() {
        writeRecords(QStringLiteral("2024.tel"), kCallLayout,
                     QList<Call>{head("05", "Marzo", "2024", "a"), head("06", "Marzo", "2024", "b"),
                                 head("05", "marzo", "2023", "altro anno"), head("05", "MARZO", "2024", "c"),
                                 head("01", "Gennaio", "2024", "d")});
    }
    static QStringList column(const ListingWindow& w, int c) {
        QStringList out;
        // grid() is reached through a non-const reference, hence the cast.
        auto& grid = const_cast<ListingWindow&>(w).grid();
        for (int r = 0; r < grid.rowCount(); ++r) out << grid.cell(r, c);
        return out;
    }
    static bool panelShown(const ListingWindow& w) {
        // The stacked widget shows panAnno while the selection is up and another page once a grid
        // has been filled.
        return w.findChild<QStackedWidget*>()->currentWidget() == w.panAnno;
    }
};

// The day list starts at "01" and the month list at GENNAIO, so index 4 is day 05 and index 2 is
// March; the match on MARZO in record 4 gives the two rows a and c.
TEST_F(ListingWindowTest, TheDailyListingStartsOnItsSelectionAndListsTheChosenDay) {
    writeYear();
    ListingWindow w(config(ListingPeriod::Day));
    ASSERT_TRUE(w.panAnno && w.cboGiorno && w.cboSelezione);
    EXPECT_TRUE(panelShown(w));
    EXPECT_FALSE(child<QWidget>(w, "cmdEsporta")->isVisibleTo(&w)) << "the selection covers the grid's commands";
    EXPECT_EQ(w.cboSelezione->currentText(), QStringLiteral("GENNAIO"));
    EXPECT_EQ(w.cboSelezione->count(), 12);
    EXPECT_EQ(w.cboGiorno->currentText(), QStringLiteral("01"));
    EXPECT_EQ(w.lblApri->text(), QStringLiteral("Selezionare un giorno e un mese dell'anno e premere Visualizza."));
    w.cboGiorno->setCurrentIndex(4);
    w.cboSelezione->setCurrentIndex(2);
    w.btnVisualizza->click();
    EXPECT_FALSE(panelShown(w));
    EXPECT_TRUE(child<QWidget>(w, "cmdEsporta")->isVisibleTo(&w));
    EXPECT_EQ(column(w, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(column(w, 2), (QStringList{"a", "c"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

// April (index 3) has no calls in the file. The selection still gives way to the grid, which then
// has no rows, unlike the empty file in the next test.
TEST_F(ListingWindowTest, TheMonthlyListingHasNoDayAndAChosenMonthWithoutCallsShowsAnEmptyGrid) {
    writeYear();
    ListingWindow w(config(ListingPeriod::Month));
    EXPECT_EQ(w.cboGiorno, nullptr);
    EXPECT_EQ(w.lblApri->text(), QStringLiteral("Selezionare un mese dell'anno e premere Visualizza."));
    w.cboSelezione->setCurrentIndex(2);
    w.btnVisualizza->click();
    EXPECT_EQ(column(w, 2), (QStringList{"a", "b", "c"}));
    ListingWindow april(config(ListingPeriod::Month));
    april.cboSelezione->setCurrentIndex(3);
    april.btnVisualizza->click();
    EXPECT_FALSE(panelShown(april));
    EXPECT_EQ(april.grid().rowCount(), 0);
}

// No records are written first, so the file does not exist before the click; it does afterwards,
// while the selection stays and nothing is said.
TEST_F(ListingWindowTest, AnEmptyFileKeepsTheSelectionAndAnUnreadableOneSaysSo) {
    ListingWindow w(config(ListingPeriod::Day));
    w.btnVisualizza->click();
    EXPECT_TRUE(panelShown(w));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("2024.tel"))));

    ASSERT_TRUE(QFile::remove(path(QStringLiteral("2024.tel"))));
    // A folder in the file's place keeps the path present but makes the read fail, which brings
    // the archive access error.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("2024.tel")));
    w.btnVisualizza->click();
    EXPECT_TRUE(panelShown(w));
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Error, kArchiveAccessMessage}));
    dialogs.confirmAnswers = {true, false};
    w.cmdEsportaClick();
    // The second message shows the export reports the same failure instead of writing an empty
    // sheet.
    EXPECT_EQ(dialogs.messages.size(), 2u) << "the export says it again";
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Prova.xls"))));

    // Once a fill succeeds, its grid is exported.
    ASSERT_TRUE(QDir(folder()).rmdir(QStringLiteral("2024.tel")));
    // The folder is removed first, or the records could not be written under that name.
    writeYear();
    w.cboGiorno->setCurrentIndex(4);
    w.cboSelezione->setCurrentIndex(2);
    w.btnVisualizza->click();
    EXPECT_FALSE(panelShown(w));
    w.cmdEsportaClick();
    // The check looks for the subject c closed by a table cell tag in the exported file.
    EXPECT_TRUE(fileBytes(QStringLiteral("Prova.xls")).contains(">c</td>"));
    EXPECT_EQ(dialogs.confirmations.size(), 2);
}

// The selection's lists are named by their captions, not by the day or the
// month they show, in the daily and the monthly listings alike; Tab walks the
// panel as it reads.
TEST_F(ListingWindowTest, TheSelectionsStopsAreNamedAndInReadingOrder) {
    // The daily panel starts its stops at the day list; the monthly one has no day list, so it
    // starts at the month.
    const struct {
        ListingPeriod period;
        QStringList order;
    } cases[] = {
        {ListingPeriod::Day, {"cboGiorno", "cboSelezione", "btnVisualizza", "icoGuida", "icoEsci"}},
        {ListingPeriod::Month, {"cboSelezione", "btnVisualizza", "icoGuida", "icoEsci"}},
    };
    for (const auto& c : cases) {
        // The list sizes, five and four, tell the two cases apart in a failure.
        SCOPED_TRACE(c.order.size());
        ListingWindow w(config(c.period));
        ASSERT_TRUE(showActive(w));
        EXPECT_EQ(tabOrderFrom(w, c.order.front().toLatin1().constData()), c.order);
        // Focus starts on the first stop so the name check walks the panel from there.
        child(w, c.order.front().toLatin1().constData())->setFocus();
        ExpectEveryTabStopNamed();
    }
}

// The yearly listing has no selection panel. The scripted dialog reads the grid as the window
// opens, so all four 2024 subjects must already be there; the 2023 record stays out.
TEST_F(ListingWindowTest, TheYearlyListingFillsAsItOpens) {
    writeYear();
    ListingWindow w(config(ListingPeriod::Year));
    EXPECT_EQ(w.panAnno, nullptr);
    QStringList shown;
    expectDialog(dialogs, QStringLiteral("frmRiepProva"), [&](QDialog&) { shown = column(w, 2); });
    OpenListing(w);
    EXPECT_EQ(shown, (QStringList{"a", "b", "c", "d"}));
}

// The grids of the export and listing windows: the arrows move from cell to
// cell, Tab and Shift+Tab leave the grid for the controls around it.
struct GridCase {
    const char* name;
    std::function<ExportWindow*(const ListingConfig&)> make;
};

// Lets a failure report the grid by its case name.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridKeysTest : public ListingWindowTest, public ::testing::WithParamInterface<GridCase> {};

INSTANTIATE_TEST_SUITE_P(
    Grids, GridKeysTest,
    ::testing::Values(GridCase{"export", [](const ListingConfig& c) { return new ExportWindow(c.window); }},
                      GridCase{"yearly listing", [](const ListingConfig& c) { return new ListingWindow(c); }}),
    [](const auto& info) { return std::string(info.index == 0 ? "Export" : "YearlyListing"); });

// The check starts at column 1 so that Right has a column to move to, and it needs a second row
// for Down, which the assertion on the row count guarantees.
TEST_P(GridKeysTest, TabLeavesTheGridAndArrowsMoveWithin) {
    writeYear();
    std::unique_ptr<ExportWindow> w(GetParam().make(config(ListingPeriod::Year)));
    ASSERT_GT(w->fill(), 0);
    ASSERT_TRUE(showActive(*w));
    auto* grid = child<QTableView>(*w, "grdRecords");
    ASSERT_TRUE(grid);
    ASSERT_GT(grid->model()->rowCount(), 1);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 2)) << "Right";
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 2)) << "Down";
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child(*w, "cmdEsporta")) << "Tab goes on to the export";
    grid->setFocus();
    // Only leaving the grid is checked, not which control Shift+Tab lands on.
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget* back = QApplication::focusWidget();
    EXPECT_TRUE(back && back != grid && !grid->isAncestorOf(back)) << "Shift+Tab leaves the grid";
}

}  // namespace
}  // namespace qv::test
