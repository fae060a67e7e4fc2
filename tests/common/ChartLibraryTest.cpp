// The chart window when the chart's library cannot be used: in the chart's
// place a message that says why, read aloud with the months' figures, the
// chart's commands off, and the reason in the log. Each case in a child
// process of its own, so that a FIFO in the library's place cannot hold the
// suite.
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>

#include <gtest/gtest.h>

#include "common/ui/media/ChartPanel.h"
#include "common/ui/media/MonthlyChart.h"
#include "support/ProgramLibraries.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

// The warnings written while it lives.
class WarningLog {
public:
    WarningLog() : previous_(qInstallMessageHandler(&record)) { lines().clear(); }
    ~WarningLog() { qInstallMessageHandler(previous_); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;
    QString text() const { return lines().join(QLatin1Char('\n')); }

private:
    static QStringList& lines() {
        static QStringList all;
        return all;
    }
    static void record(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg) lines() << message;
    }
    QtMessageHandler previous_;
};

TEST(ChartLibraryTest, WithoutAUsableLibraryTheWindowSaysWhyAndReadsTheMonths) {
    ForEachLibraryPlant(kChartViewLibrary, [](const LibraryPlant& plant, const QString& path) {
        const QString message = QString::fromUtf8(
            plant.state == LibraryState::Missing
                ? "Impossibile visualizzare il grafico: manca il file libqv_chart_view.so nella cartella del "
                  "programma."
                : "Impossibile visualizzare il grafico: il file libqv_chart_view.so nella cartella del programma "
                  "non può essere caricato. Il file potrebbe essere danneggiato, oppure nel sistema manca la "
                  "libreria Qt Charts.");
        WarningLog log;
        const MonthlyChartTexts texts{.objectName = QStringLiteral("frmStatsProva"),
                                      .chartTitle = QStringLiteral("Statistiche di prova")};
        MonthlyChartWindow window(texts, nullptr);
        window.loadChart([] { return MonthlyValues{5, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}; });

        EXPECT_EQ(window.chart(), nullptr);
        auto* shown = qobject_cast<QLabel*>(window.ChartStats);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->text(), message);
        EXPECT_EQ(spokenName(shown), QStringLiteral("Statistiche di prova"));
        EXPECT_EQ(spokenDescription(shown),
                  message + QStringLiteral(" Gennaio: 5; Febbraio: 12; Marzo: 0; Aprile: 0; Maggio: 0; Giugno: 0; "
                                           "Luglio: 0; Agosto: 0; Settembre: 0; Ottobre: 0; Novembre: 0; Dicembre: 7."));
        EXPECT_TRUE(shown->focusPolicy() & Qt::TabFocus) << "reached by Tab, as the chart would be";
        for (QPushButton* b : {window.btnTorta, window.btnBarre, window.btnStampa}) EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(window.btnEsci->isEnabled());

        EXPECT_TRUE(log.text().contains(path)) << log.text().toStdString();
        if (plant.state == LibraryState::Unusable && QFileInfo(path).isFile()) {
            // The system loader's own reason.
            QLibrary again(path);
            EXPECT_FALSE(again.load());
            EXPECT_TRUE(log.text().contains(again.errorString())) << log.text().toStdString();
        }
    });
}

}  // namespace
}  // namespace qv::test
