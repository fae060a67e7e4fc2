// The monthly revenue chart from its year menu: the months' totals rounded to
// the euro, halves up; sales of other years; a sale whose amount is not a
// number left out and said; a file that cannot be read.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include <gtest/gtest.h>

#include "SalesFiles.h"
#include "common/records/ArchiveError.h"
#include "common/ui/window/ModuleWindows.h"
#include "sales/MenuStats.h"
#include "sales/StatsEntrate.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

class StatsEntrateTest : public SeamTest {
protected:
    StatsEntrateTest() {
        setMainMenuShower([this] { ++mainMenuShown; });
        menu.registerUnder(ModuleTile::MenuStats);
    }
    ~StatsEntrateTest() override { setMainMenuShower({}); }
    // The chart the year menu opens for `year`, as its month labels show it;
    // `look` looks at the chart meanwhile.
    QStringList chartOf(const char* year, const std::function<void(TfrmStatsEntrate&)>& look = {}) {
        moduleWindow(ModuleTile::MenuStats)->openedFromMenu();
        menu.yearField()->setText(S(year));
        QStringList months;
        expectDialog(dialogs, S("frmStatsEntrate"), [&](QDialog& d) {
            auto& chart = static_cast<TfrmStatsEntrate&>(d);
            for (QLabel* mem : chart.memMesi) months << mem->text();
            EXPECT_EQ(chart.lblTitolo->text(),
                      S("Rappresentazione grafica delle entrate mensili dell'anno ") + S(year) + S("."));
            EXPECT_EQ(chart.lblFile->text(), path(S(year) + S(".ven")));
            if (look) look(chart);
        });
        menu.openButton()->click();
        return months;
    }
    int mainMenuShown = 0;
    TfrmMenuStats menu;
};

TEST_F(StatsEntrateTest, MonthsAddUpAndRoundToTheEuro) {
    writeSales({
        sale("02/03/2024", "10:00", "A", "10,25"), sale("30/03/2024", "10:00", "A", "10,25"),  // 20,50: 21
        sale("05/01/2024", "10:00", "A", "10,49"),                                             // 10
        sale("01/06/2024", "10:00", "A", "1234,5"),                                            // halves up
        sale("31/12/2024", "10:00", "A", "0,50"),
        sale("15/03/2023", "10:00", "A", "999,00"),  // another year
        sale("15/04/2023", "10:00", "A", ""),        // another year: its amount is never read
    });
    EXPECT_EQ(chartOf("2024"), (QStringList{"10", "0", "21", "0", "0", "1235", "0", "0", "0", "0", "0", "1"}));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(menu.yearField()->text(), S("2024")) << "the menu stays with its year";
    menu.close();
    EXPECT_EQ(mainMenuShown, 1);
}

// A screen reader reads the chart as its title, then the months' figures
// as drawn (rounded to the euro), for the bars and for the pie.
TEST_F(StatsEntrateTest, TheChartIsReadAloudWithTheMonthsAsDrawn) {
    writeSales({sale("02/03/2024", "10:00", "A", "10,25"), sale("30/03/2024", "10:00", "A", "10,25"),
                sale("01/06/2024", "10:00", "A", "1234,5"), sale("15/03/2023", "10:00", "A", "999,00")});
    QString name;
    QStringList read;
    chartOf("2024", [&](TfrmStatsEntrate& chart) {
        name = spokenName(chart.ChartStats);
        read << spokenDescription(chart.ChartStats);
        chart.btnTorta->click();
        read << spokenDescription(chart.ChartStats);
        chart.btnBarre->click();
        read << spokenDescription(chart.ChartStats);
    });
    const QString months = S("Gennaio: 0; Febbraio: 0; Marzo: 21; Aprile: 0; Maggio: 0; Giugno: 1235; Luglio: 0; "
                             "Agosto: 0; Settembre: 0; Ottobre: 0; Novembre: 0; Dicembre: 0.");
    EXPECT_EQ(name, S("Statistiche entrate mensili"));
    EXPECT_EQ(read, (QStringList{S("Grafico a barre. ") + months, S("Grafico a torta. ") + months,
                                 S("Grafico a barre. ") + months}));
}

// The chart never goes silently empty: a sale whose amount is not a number is
// left out, the others are charted, and a warning says how many.
TEST_F(StatsEntrateTest, ASaleWithoutANumberIsLeftOutAndCounted) {
    writeSales({sale("02/03/2024", "10:00", "A", "10,00"), sale("03/03/2024", "10:00", "A", ""),
                sale("04/05/2024", "10:00", "A", "12,x"), sale("05/05/2024", "10:00", "A", "7")});
    EXPECT_EQ(chartOf("2024"), (QStringList{"0", "0", "10", "0", "7", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Warning, SkippedSalesMessage(2)}}));
    EXPECT_EQ(SkippedSalesMessage(2), S("Attenzione: 2 vendite dell'anno non sono state conteggiate nel grafico perché "
                                        "il loro importo non è un numero valido."));
    EXPECT_EQ(SkippedSalesMessage(1), S("Attenzione: 1 vendita dell'anno non è stata conteggiata nel grafico perché il "
                                        "suo importo non è un numero valido."));
}

TEST_F(StatsEntrateTest, AYearWithoutSalesChartsZerosAndAnUnreadableOneSaysSo) {
    EXPECT_EQ(chartOf("2030"), QStringList(12, S("0")));
    EXPECT_TRUE(QFile::exists(path(S("2030.ven"))));
    ASSERT_TRUE(QDir(folder()).mkdir(S("2031.ven")));
    EXPECT_EQ(chartOf("2031"), QStringList(12, S("0")));
    EXPECT_EQ(dialogs.texts(), QStringList{kArchiveAccessMessage});
}

}  // namespace
}  // namespace qv::test
