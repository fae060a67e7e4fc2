// The monthly charts: the month totals of a yearly file, the chart window's
// bars and pie over the same twelve points, and the chart print with its
// copies prompt.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "common/records/CallRecord.h"
#include "common/records/RecordFile.h"
#include "common/records/SaleRecord.h"
#include "common/records/YearlyRecordHead.h"
#include "common/reports/PrintCopies.h"
#include "common/search/MonthlyTotals.h"
#include "common/text/Numbers.h"
#include "common/text/TextField.h"
#include "common/ui/media/MonthlyChart.h"
#include "common/ui/print/ChartPrint.h"
#include "common/ui/print/ReportPrint.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/Records.h"
#include "support/Widgets.h"

namespace qv {
namespace {

// Each case goes through ChartMonth with a date and a year. A month comes out only when the
// trimmed date has two-digit month digits between slashes and ends in four digits equal to the
// trimmed year. For example, " 01/01/2024 " in "2024" gives 1, and "31/12/2024" in " 2024 " gives
// 12. A one-digit month ("5/3/2024"), a blank in the month ("05/ 3/2024"), month 00 or 13, a short
// year or another year all give 0.
TEST(ChartMonth, TakesTheMonthOfDatesOfTheYearOnly) {
    struct Case {
        const char* date;
        const char* year;
        int month;
    };
    // A month of 0 means the date is not counted for that year. The last row shows that the day's
    // two places may hold anything.
    const Case cases[] = {
        {"05/03/2024", "2024", 3},   {"31/12/2024", " 2024 ", 12}, {" 01/01/2024 ", "2024", 1},
        {"05/03/2023", "2024", 0},   {"5/3/2024", "2024", 0},      {"05032024", "2024", 0},
        {"05/00/2024", "2024", 0},   {"05/13/2024", "2024", 0},    {"05/ 3/2024", "2024", 0},
        {"05/03", "2024", 0},        {"", "2024", 0},              {"05/03/20", "2024", 0},
        {"xx/03/2024", "2024", 3},  // the day is not looked at
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChartMonth(QString::fromLatin1(c.date), QString::fromLatin1(c.year)), c.month)
            << '"' << c.date << "\" in " << c.year;
    }
}

// ChartMonthRule reads a field straight from its stored bytes, and ChartMonth reads the text
// loaded from the same bytes. Every date is paired with every year so that any place where the two
// rules part shows up with the date's bytes in hex.
TEST(ChartMonth, TheRuleOverStoredBytesAgreesWithTheTextRule) {
    // Every month and those around, dates cut or written oddly, and each
    // place of a good date taken in turn by blanks, controls, letters of
    // either case and bytes of the upper half (undefined ones included).
    std::vector<QByteArray> dates;
    // Here m runs from 0 to 13, so "05/00/2024" and "05/13/2024" sit on either side of the twelve
    // real months. rightJustified pads 3 to "03".
    for (int m = 0; m <= 13; ++m) dates.push_back("05/" + QByteArray::number(m).rightJustified(2, '0') + "/2024");
    for (const char* d : {"05/1 /2024", "05/ 1/2024", "05/o1/2024", "05/O3/2024", "5/3/2024", "05032024", "05/03",
                          "05/03/", "05/03/20", "05/03/2024x", "05/03/ 2024", "05/03/202 4", "05-03-2024", "", "0"}) {
        dates.push_back(d);
    }
    const char kOdd[] = {'\0', '\t', ' ', '0', '1', '9', 'a', 'A', 'o', '\x80', '\x81', '\x9d', '\xa0', '\xb2', '\xe9', '\xff'};
    // The position at runs over all ten places of "05/03/2024", slashes included. With sixteen odd
    // bytes, that adds 160 variants of one good date.
    for (int at = 0; at < 10; ++at) {
        for (char b : kOdd) {
            QByteArray d("05/03/2024");
            d[at] = b;
            dates.push_back(d);
        }
    }
    // These years differ from "2024" by blanks around it, emptiness, length, a letter, a blank
    // inside, or a character outside ASCII. Each must be handled by the byte rule just as the text
    // rule handles it.
    const QString years[] = {QStringLiteral("2024"), QStringLiteral(" 2024 "), QString(), QStringLiteral("2023"),
                             QStringLiteral("202"),  QStringLiteral("20245"),  QStringLiteral("2O24"),
                             QStringLiteral("20 24"), QStringLiteral("2024\u00e9"), QStringLiteral("\u00b2024"),
                             QStringLiteral("\u20ac024")};
    for (const QString& year : years) {
        // The rule is built once per year and then applied to every date. Whatever it keeps from
        // the year must therefore hold for all dates alike.
        const ChartMonthRule rule(year);
        for (const QByteArray& d : dates) {
            // As stored: the length byte, then the text.
            const QByteArray field = char(d.size()) + d;
            EXPECT_EQ(rule(TextFieldBytes(field.constData(), int(d.size()))),
                      ChartMonth(LoadTextField(field.constData(), int(d.size())), year))
                << d.toHex(' ').constData() << " in " << qPrintable(year);
        }
    }
}

// Each answer is traced through CopiesToPrint. Plain digits give their number, leading zeros
// included ("007" gives 7). An empty or blank answer, a sign, a comma or any letter gives 1. "0"
// gives 0. Anything from 100 up, even past the range of int, gives no value rather than a wrapped
// number.
TEST(PrintCopies, AnswerBecomesOneZeroOrANumberUpToTheCap) {
    struct Case {
        const char* answer;
        // An empty optional means the answer is refused as too many copies.
        std::optional<int> copies;
    };
    const Case cases[] = {
        {"1", 1},     {"3", 3},     {"0", 0},     {"99", 99},    {"007", 7},   {"", 1},
        {"   ", 1},   {" 3", 1},    {"3 ", 1},    {"abc", 1},    {"-2", 1},    {"2,5", 1},
        {"100", std::nullopt},      {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"0000000000000000000005", 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CopiesToPrint(QString::fromLatin1(c.answer)), c.copies) << '"' << c.answer << '"';
    }
}

// The fixture writes yearly record files into the test folder and supplies two amount readers for
// SumByMonth. One reader counts each record as 1; the other parses the sale's Importo field.
class MonthlyTotalsTest : public test::SeamTest {
protected:
    // Each date becomes one call record with only its date field set.
    void writeCalls(const QString& file, const QStringList& dates) {
        RecordFile f(path(file), kCallLayout);
        for (const QString& d : dates) {
            RecordBuffer r(kCallLayout);
            r.setText(call::DataRit, d);
            f.append(r);
        }
    }
    void writeSales(const QString& file, const QList<QPair<QString, QString>>& sales) {
        RecordFile f(path(file), kSaleLayout);
        for (const auto& [date, amount] : sales) {
            RecordBuffer r(kSaleLayout);
            r.setText(sale::DataRit, date);
            r.setText(sale::Importo, amount);
            f.append(r);
        }
    }
    static std::optional<double> one(const char*) { return 1; }
    // This reads the Importo field at its offset and width in the raw record. A text that
    // ParseNumber rejects yields no value.
    static std::optional<double> amount(const char* record) {
        return ParseNumber(LoadTextField(record + kSaleLayout.offset(sale::Importo), kSaleLayout.width(sale::Importo)));
    }
};

TEST_F(MonthlyTotalsTest, CountsTheRecordsOfTheYearMonthByMonth) {
    writeCalls(QStringLiteral("2024.tel"), {QStringLiteral("05/01/2024"), QStringLiteral("31/01/2024"),
                                             QStringLiteral("15/03/2024"), QStringLiteral("15/03/2023"),
                                             QStringLiteral("5/3/2024"), QString(), QStringLiteral("01/12/2024")});
    // Tracing the seven calls: 05/01 and 31/01 go to January (2), 15/03/2024 goes to March (1) and
    // 01/12 goes to December (1). The 2023 date, the one-digit "5/3/2024" and the empty date are
    // not counted.
    const MonthlySums sums = SumByMonth(path(QStringLiteral("2024.tel")), kCallLayout, QStringLiteral("2024"), one);
    ASSERT_TRUE(sums.complete);
    EXPECT_EQ(sums.totals, (MonthlyValues{2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

// Reading a year that has no file yet still succeeds with all zeros, and it leaves the file on
// disk.
TEST_F(MonthlyTotalsTest, AMissingFileIsCreatedAndGivesTwelveZeros) {
    const MonthlySums sums = SumByMonth(path(QStringLiteral("2030.tel")), kCallLayout, QStringLiteral("2030"), one);
    ASSERT_TRUE(sums.complete);
    EXPECT_EQ(sums.totals, MonthlyValues{});
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("2030.tel"))));
}

// Amounts use a decimal comma: 10,25 + 10,25 = 20.5 in March (index 2) and 10,49 in April. The
// 2023 record's empty amount leaves skipped at 0, so amounts of other years are never parsed.
TEST_F(MonthlyTotalsTest, SumsAmountsAndSkipsOneThatIsNotANumber) {
    writeSales(QStringLiteral("2024.ven"), {{QStringLiteral("01/03/2024"), QStringLiteral("10,25")},
                                             {QStringLiteral("20/03/2024"), QStringLiteral("10,25")},
                                             {QStringLiteral("02/04/2024"), QStringLiteral("10,49")},
                                             {QStringLiteral("02/04/2023"), QString()}});  // other year: never read
    const MonthlySums sums = SumByMonth(path(QStringLiteral("2024.ven")), kSaleLayout, QStringLiteral("2024"), amount);
    ASSERT_TRUE(sums.complete);
    EXPECT_DOUBLE_EQ(sums.totals[2], 20.5);
    EXPECT_DOUBLE_EQ(sums.totals[3], 10.49);
    EXPECT_EQ(sums.skipped, 0);

    // One bad record never empties the chart: it is skipped, and counted.
    writeSales(QStringLiteral("2024.ven"), {{QStringLiteral("09/09/2024"), QString()},
                                             {QStringLiteral("10/09/2024"), QStringLiteral("1,00")}});
    const MonthlySums again = SumByMonth(path(QStringLiteral("2024.ven")), kSaleLayout, QStringLiteral("2024"), amount);
    ASSERT_TRUE(again.complete);
    EXPECT_DOUBLE_EQ(again.totals[2], 20.5);
    EXPECT_DOUBLE_EQ(again.totals[8], 1);
    EXPECT_EQ(again.skipped, 1);
}

TEST_F(MonthlyTotalsTest, AFileThatCannotBeOpenedIsReportedWithNoTotals) {
    // A folder standing at the file's path cannot be read as records. The result is then marked
    // incomplete and carries only zeros.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("2024.tel")));
    const MonthlySums sums = SumByMonth(path(QStringLiteral("2024.tel")), kCallLayout, QStringLiteral("2024"), one);
    EXPECT_FALSE(sums.complete);
    EXPECT_EQ(sums.totals, MonthlyValues{});
}

// A file large enough to be read by several threads: the totals are those of
// one pass in file order to the last bit (amounts such as 0,1 round
// differently when added in another order), and the skipped ones all counted.
TEST(MonthlyTotals, ALargeFileSumsAsOnePassInFileOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2024.tel"));
    const int count = 100000;
    const int ora = kYearlyHeadLayout.offset(yearly::Ora), oraWidth = kYearlyHeadLayout.width(yearly::Ora);
    const RecordAmount amount = [&](const char* record) { return ParseNumber(LoadTextField(record + ora, oraWidth)); };
    MonthlyValues expected{};
    qint64 skipped = 0;
    test::writeManyRecords(path, kYearlyHeadLayout, count, [&](RecordBuffer& r, int i) {
        // Months cycle 1 to 12 in file order.
        const int month = i % 12 + 1;
        // Every tenth record is dated 2023 and must be left out of both the totals and the skip
        // count.
        const bool thisYear = i % 10 != 0;
        r.setText(yearly::Data, QStringLiteral("01/%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(thisYear ? 2024 : 2023));
        // Every eleventh amount is "x" and is skipped. The others read a,b with a from 0 to 6 and
        // b from 10 to 98; for example, i = 1 gives "1,11".
        const QString text = i % 11 == 0 ? QStringLiteral("x") : QStringLiteral("%1,%2").arg(i % 7).arg(i % 89 + 10);
        r.setText(yearly::Ora, text);
        if (!thisYear) return;
        // Expected sums are added in file order, the same order as a single pass, so the exact
        // comparison below can hold.
        if (const std::optional<double> v = ParseNumber(text)) {
            expected[size_t(month - 1)] += *v;
        } else {
            ++skipped;
        }
    });
    const MonthlySums sums = SumByMonth(path, kYearlyHeadLayout, QStringLiteral("2024"), amount);
    ASSERT_TRUE(sums.complete);
    // EXPECT_EQ on doubles asks for the very same bits, not a near match.
    EXPECT_EQ(sums.totals, expected);
    EXPECT_EQ(sums.skipped, skipped);
}

const MonthlyChartTexts kTexts{
    .objectName = QStringLiteral("frmStatsProva"),
    .caption = QStringLiteral(" Statistiche di prova"),
    .titleDesign = QStringLiteral("Titolo di progetto"),
    .rigo04 = QStringLiteral("Il grafico mostra una prova."),
    .chartTitle = QStringLiteral("Statistiche di prova"),
    .chartFoot = QStringLiteral("Piede del grafico"),
    .legendTitle = QStringLiteral("Prove mensili:"),
    .statusStart = QStringLiteral("Grafico di prova."),
    .hintTorta = QStringLiteral("Torta."),
    .hintBarre = QStringLiteral("Barre."),
};

class MonthlyChartTest : public test::SeamTest {
protected:
    // The help callback only counts its calls, which lets HelpHintsAndExit see that the Guida
    // button reached it.
    MonthlyChartTest() : window(kTexts, [this](QWidget*) { ++helps; }) {}

    // Labels are found by object name. A missing label gives an empty text, so it shows up as a
    // mismatch instead of a null dereference.
    QStringList memTexts() const {
        QStringList out;
        for (const char* name : {"memGennaio", "memFebbraio", "memMarzo", "memAprile", "memMaggio", "memGiugno",
                                 "memLuglio", "memAgosto", "memSettembre", "memOttobre", "memNovembre",
                                 "memDicembre"}) {
            const QLabel* l = test::child<QLabel>(window, name);
            out << (l ? l->text() : QString());
        }
        return out;
    }

    // The twelve points as (label, value, colour), whatever the series' kind.
    struct Point {
        QString label;
        double value;
        QColor color;
        bool operator==(const Point&) const = default;
    };
    // Bars keep one set per month with its value at index 0. A pie takes each slice's label from
    // the legend marker at the same index. markers.value(i) yields null past the end, which leaves
    // that label empty.
    std::vector<Point> points() const {
        std::vector<Point> out;
        const QList<QAbstractSeries*> all = window.chart()->series();
        // A chart with no series gives no points, which the failed-load tests expect.
        if (all.isEmpty()) return out;
        EXPECT_EQ(all.size(), 1);
        EXPECT_EQ(all[0]->objectName(), QStringLiteral("Series1"));
        if (auto* bars = qobject_cast<QBarSeries*>(all[0])) {
            for (QBarSet* set : bars->barSets()) out.push_back({set->label(), set->at(0), set->color()});
        } else if (auto* pie = qobject_cast<QPieSeries*>(all[0])) {
            const QList<QLegendMarker*> markers = window.chart()->legend()->markers(pie);
            for (qsizetype i = 0; i < pie->slices().size(); ++i) {
                QPieSlice* s = pie->slices()[i];
                out.push_back({markers.value(i) ? markers[i]->label() : QString(), s->value(), s->color()});
            }
        }
        return out;
    }

    int helps = 0;
    // helps is declared before window, so it is already set when the window's constructor receives
    // the callback that increments it.
    MonthlyChartWindow window;
    test::FakePrinting printing;
};

TEST_F(MonthlyChartTest, LoadRoundsTheTotalsIntoTheMonthLabelsAndTheTwelvePoints) {
    EXPECT_EQ(window.objectName(), QStringLiteral("frmStatsProva"));
    EXPECT_EQ(window.windowTitle(), kTexts.caption);
    EXPECT_EQ(window.panInfo->text(), kTexts.statusStart);
    // Totals are rounded for both the labels and the points: 1234.5 becomes 1235, 10.49 becomes 10
    // and 20.5 becomes 21.
    window.loadChart([] { return MonthlyValues{1234.5, 10.49, 20.5, 0, 0, 0, 0, 0, 0, 0, 0, 7}; });
    EXPECT_EQ(memTexts(), (QStringList{"1235", "10", "21", "0", "0", "0", "0", "0", "0", "0", "0", "7"}));
    const auto pts = points();
    ASSERT_EQ(pts.size(), 12u);
    EXPECT_EQ(pts[0], (Point{QStringLiteral("Gennaio"), 1235, QColor(0xFF, 0, 0)}));
    EXPECT_EQ(pts[2], (Point{QStringLiteral("Marzo"), 21, QColor(0xFF, 0xE4, 0xC4)}));
    EXPECT_EQ(pts[8].color, QColor(0xF0, 0xFB, 0xFF));
    EXPECT_EQ(pts[11], (Point{QStringLiteral("Dicembre"), 7, QColor(0x00, 0x80, 0x00)}));
}

TEST_F(MonthlyChartTest, PieAndBackToBarsKeepTheValuesLabelsAndColours) {
    window.loadChart([] { return MonthlyValues{5, 12, 3, 0, 7, 22, 14, 1, 9, 10, 4, 18}; });
    const auto bars = points();
    // Switching to a pie removes the axes, yet every month keeps its value, label and colour.
    // Switching back to bars restores the same points.
    window.btnTorta->click();
    EXPECT_TRUE(window.showsPie());
    ASSERT_TRUE(qobject_cast<QPieSeries*>(window.chart()->series().value(0)));
    EXPECT_TRUE(window.chart()->axes().isEmpty());
    EXPECT_EQ(points(), bars);
    window.btnBarre->click();
    ASSERT_TRUE(qobject_cast<QBarSeries*>(window.chart()->series().value(0)));
    EXPECT_EQ(points(), bars);
}

TEST_F(MonthlyChartTest, AFailedLoadLeavesTheChartEmptyAndTheTotalsAtZero) {
    window.loadChart([] { return MonthlyValues{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; });
    // A load that yields nothing, coming after a good one, clears the series and resets every
    // month label to 0.
    window.loadChart([]() -> std::optional<MonthlyValues> { return std::nullopt; });
    EXPECT_TRUE(points().empty());
    EXPECT_EQ(memTexts(), QStringList(12, QStringLiteral("0")));
    window.btnTorta->click();  // nothing to switch, nothing to break
    EXPECT_TRUE(points().empty());
}

// Before a load, and after one that gave nothing, the chart has no points:
// a screen reader hears that no month has a value, not twelve zeros.
TEST_F(MonthlyChartTest, AChartWithoutPointsIsReadAsMonthsWithoutValues) {
    QStringList months;
    for (const char* m : {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto",
                          "Settembre", "Ottobre", "Novembre", "Dicembre"}) {
        months << QString::fromLatin1(m) + QStringLiteral(": nessun valore");
    }
    const QString none = months.join(QStringLiteral("; ")) + QLatin1Char('.');
    EXPECT_EQ(test::spokenDescription(window.ChartStats), QStringLiteral("Grafico a barre. ") + none);
    window.loadChart([] { return MonthlyValues{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; });
    window.btnTorta->click();
    // After a switch to the pie, a failed load keeps the pie kind in the spoken description while
    // still reporting no values.
    window.loadChart([]() -> std::optional<MonthlyValues> { return std::nullopt; });
    EXPECT_EQ(test::spokenDescription(window.ChartStats), QStringLiteral("Grafico a torta. ") + none);
}

// The chart is one Tab stop, read as its title; nothing the keyboard or a
// screen reader can land on is left without a name.
TEST_F(MonthlyChartTest, TheChartIsATabStopAndNothingFocusableIsNameless) {
    window.loadChart([] { return MonthlyValues{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; });
    ASSERT_TRUE(test::showActive(window));
    // Focus starts on the exit button so that the tab order is walked from inside the window.
    window.btnEsci->setFocus();
    EXPECT_TRUE(test::tabStops().contains(window.ChartStats));
    EXPECT_EQ(test::spokenName(window.ChartStats), kTexts.chartTitle);
    // Every node of the accessibility tree is visited depth first. Each focusable one must have a
    // name that is not blank.
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* a) {
        if (!a) return;
        if (a->state().focusable) {
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
                << a->object()->metaObject()->className() << " " << a->object()->objectName().toStdString();
        }
        for (int i = 0; i < a->childCount(); ++i) visit(a->child(i));
    };
    visit(QAccessible::queryAccessibleInterface(&window));
}

TEST_F(MonthlyChartTest, RendersOffscreenWithTheMonthsColours) {
    // Only January has a value, so red pixels can only come from January's bar. Sampling every
    // fourth pixel each way means 1000 hits stand for roughly 16000 red pixels.
    window.loadChart([] { return MonthlyValues{50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; });
    ASSERT_TRUE(test::showActive(window));
    const QImage image = window.chartImage();
    ASSERT_FALSE(image.isNull());
    int red = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) red += image.pixelColor(x, y) == QColor(0xFF, 0, 0);
    }
    EXPECT_GT(red, 1000) << "January's bar is drawn";
}

TEST_F(MonthlyChartTest, HelpHintsAndExit) {
    window.cmdGuida->click();
    EXPECT_EQ(helps, 1);
    window.btnEsci->click();
    // Leaving through btnEsci ends the dialog as Rejected.
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(MonthlyChartTest, PrintAsksThenSendsOneLandscapeJobPerCopy) {
    window.loadChart([] { return MonthlyValues{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; });
    // Yes to the question, then "3" to the copies prompt. The fake printer records 3 as the
    // proposed copies and receives one job per copy.
    dialogs.confirmAnswers = {true};
    dialogs.inputAnswers = {QStringLiteral("3")};
    window.btnStampa->click();
    EXPECT_EQ(dialogs.confirmations, QStringList{kChartPrintQuestion});
    EXPECT_EQ(printing.copiesProposed, std::vector<int>{3});
    ASSERT_EQ(printing.jobs.size(), 3u);
    for (const auto& job : printing.jobs) {
        EXPECT_FALSE(job.preview);
        EXPECT_EQ(job.doc.orientation, QPageLayout::Landscape);
        ASSERT_EQ(job.doc.pages.size(), 1);
        const ReportObject* picture = job.doc.pages[0].find(QStringLiteral("imgGrafico"));
        ASSERT_TRUE(picture);
        EXPECT_FALSE(picture->image.isNull());
        // The picture must stay at least 10 inside the right and bottom edges of a 297 by 210
        // landscape page, with 1e-9 allowed for rounding.
        EXPECT_LE(picture->rect.right(), 297 - 10 + 1e-9);
        EXPECT_LE(picture->rect.bottom(), 210 - 10 + 1e-9);
    }
    EXPECT_TRUE(dialogs.messages.empty());

    // The number left in the print dialog wins.
    printing.jobs.clear();
    // The fake print dialog returns 2 copies, and that number replaces the 5 given at the prompt.
    printing.dialogCopies = 2;
    dialogs.confirmAnswers = {true};
    dialogs.inputAnswers = {QStringLiteral("5")};
    window.btnStampa->click();
    EXPECT_EQ(printing.jobs.size(), 2u);
}

TEST_F(MonthlyChartTest, CopiesAnswersThatPrintOneOrNothing) {
    struct Case {
        std::optional<QString> answer;
        std::size_t jobs;
        bool refused;
    };
    // These answers follow CopiesToPrint. Blank, spaced or worded answers print once, and "0" or
    // Cancel prints nothing. Only counts over the cap are refused, with the too-many-copies
    // message.
    const Case cases[] = {
        {QString(), 1, false},
        {QStringLiteral("  "), 1, false},
        {QStringLiteral(" 2"), 1, false},
        {QStringLiteral("due"), 1, false},
        {QStringLiteral("0"), 0, false},
        {std::nullopt, 0, false},  // Cancel
        {QStringLiteral("100"), 0, true},
        {QStringLiteral("99999999999"), 0, true},
    };
    for (const Case& c : cases) {
        printing.jobs.clear();
        dialogs.messages.clear();
        dialogs.confirmAnswers = {true};
        dialogs.inputAnswers = {c.answer};
        window.btnStampa->click();
        SCOPED_TRACE(c.answer.value_or(QStringLiteral("<cancel>")).toStdString());
        EXPECT_EQ(printing.jobs.size(), c.jobs);
        if (c.refused) {
            EXPECT_EQ(dialogs.texts(), QStringList{kTooManyCopiesMessage});
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
        }
    }
    // No to the question asks nothing more.
    dialogs.confirmAnswers = {false};
    window.btnStampa->click();
    EXPECT_TRUE(dialogs.inputAnswers.empty());
}

TEST_F(MonthlyChartTest, APrinterFailureIsReported) {
    // A failed print is shown as an error. A cancelled one adds no message, so the count stays at
    // the single error.
    printing.answer = PrintOutcome::Failed;
    dialogs.confirmAnswers = {true};
    dialogs.inputAnswers = {QStringLiteral("1")};
    window.btnStampa->click();
    EXPECT_EQ(dialogs.last(), (test::Message{MessageKind::Error, kPrintFailedMessage}));
    printing.answer = PrintOutcome::Cancelled;
    dialogs.confirmAnswers = {true};
    dialogs.inputAnswers = {QStringLiteral("1")};
    window.btnStampa->click();
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// The real print dialog proposes the copies asked for and takes no more than
// the cap, offers only the chart's one page; cancelling it prints nothing.
class RealPrintDialogTest : public test::SeamTest {};

TEST_F(RealPrintDialogTest, ProposesTheCopiesAndCapsTheDialogsBox) {
    int proposed = -1;
    int maximum = -1;
    int lastPage = -1;
    int lastPageBox = -1;
    // The script reads the copies box and the page bounds, then rejects. printCopies must
    // therefore report Cancelled and send nothing.
    dialogs.modalScripts.push_back([&](QDialog& dialog) {
        if (auto* box = dialog.findChild<QSpinBox*>(QStringLiteral("copies"))) {
            proposed = box->value();
            maximum = box->maximum();
        }
        if (auto* print = qobject_cast<QPrintDialog*>(&dialog)) lastPage = print->maxPage();
        dialog.show();  // the dialog bounds its page boxes as it shows
        if (auto* box = dialog.findChild<QSpinBox*>(QStringLiteral("to"))) lastPageBox = box->maximum();
        dialog.hide();
        return int(QDialog::Rejected);
    });
    // An empty image is enough, because the dialog is rejected before anything is drawn. The 7
    // asked for must appear in the copies box.
    EXPECT_EQ(printing().printCopies(nullptr, ChartReport(QImage(), QStringLiteral("Prova")), 7),
              PrintOutcome::Cancelled);
    EXPECT_EQ(dialogs.modalsRun, QStringList{QStringLiteral("dlgStampa")});
    EXPECT_EQ(proposed, 7);
    EXPECT_EQ(maximum, kMaxPrintCopies);
    EXPECT_EQ(lastPage, 1);
    EXPECT_EQ(lastPageBox, 1) << "a range of pages 2-3 cannot be chosen";
}

}  // namespace
}  // namespace qv
