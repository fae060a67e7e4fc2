// The monthly call chart from its year menu: the months counted over a year
// with calls of other years and dates that give no month, and a file that
// cannot be read.
#include <QDir>
#include <QLabel>

#include "CallsFixture.h"
#include "calls/StatsTelefonate.h"

namespace qv::test {
namespace {

class StatsTelefonateTest : public CallsFixture {
protected:
    // The chart the year menu opens for `year`, as its labels show it.
    QStringList chartOf(const QString& year, QString* title = nullptr) {
        const ModuleWindow* menu = moduleWindow(ModuleTile::MenuStatsTel);
        EXPECT_TRUE(menu);
        if (!menu) return {};
        menu->openedFromMenu();
        frmMenuStatsTel->yearField()->setText(year);
        QStringList months;
        expectDialog(dialogs, QStringLiteral("frmStatsTelefonate"), [&](QDialog& d) {
            auto& chart = static_cast<TfrmStatsTelefonate&>(d);
            for (QLabel* mem : chart.memMesi) months << mem->text();
            if (title) *title = chart.lblTitolo->text();
            EXPECT_EQ(chart.lblFile->text(), path(year + QStringLiteral(".tel")));
        });
        frmMenuStatsTel->openButton()->click();
        return months;
    }
};

TEST_F(StatsTelefonateTest, CountsTheCallsOfTheYearMonthByMonth) {
    QList<CallTexts> calls;
    // Only the month's and the year's places are read: "xx/03/2024" counts.
    for (const char* date : {"05/01/2024", "31/01/2024", "15/03/2024", "15/03/2023", " 01/12/2024 ", "5/3/2024",
                             "05032024", "05/03", "", "05/13/2024", "xx/03/2024"}) {
        calls << CallTexts{{call::DataRit, QString::fromLatin1(date)}, {call::AnnoRit, "2024"}};
    }
    writeRecords(QStringLiteral("2024.tel"), kCallLayout, calls);
    QString title;
    EXPECT_EQ(chartOf(QStringLiteral("2024"), &title),
              (QStringList{"2", "0", "2", "0", "0", "0", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(title, QStringLiteral("Rappresentazione grafica delle telefonate mensili dell'anno 2024."));
    EXPECT_TRUE(dialogs.messages.empty());
    // The menu stays, its year too; it closes to the main menu.
    EXPECT_EQ(frmMenuStatsTel->yearField()->text(), QStringLiteral("2024"));
    EXPECT_EQ(frmMenuStatsTel->hiddenLabel(QStringLiteral("lblFile"))->text(), path(QStringLiteral("2024.tel")));
    frmMenuStatsTel->close();
    EXPECT_EQ(mainMenuShown, 1);
}

TEST_F(StatsTelefonateTest, AYearWithNoCallsChartsTwelveZerosAndAnUnreadableOneSaysSo) {
    EXPECT_EQ(chartOf(QStringLiteral("2030")), QStringList(12, QStringLiteral("0")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("2030.tel"))));
    EXPECT_TRUE(dialogs.messages.empty());

    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("2031.tel")));
    EXPECT_EQ(chartOf(QStringLiteral("2031")), QStringList(12, QStringLiteral("0")));
    EXPECT_EQ(dialogs.texts(), QStringList{kArchiveAccessMessage});

    dialogs.messages.clear();
    frmMenuStatsTel->yearField()->setText(QStringLiteral("203"));
    frmMenuStatsTel->openButton()->click();
    EXPECT_EQ(dialogs.texts(), QStringList{kYearDigitsWarning});
}

}  // namespace
}  // namespace qv::test
