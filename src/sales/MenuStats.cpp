/*
 * Builds the revenue chart's year menu from a configuration table and opens one chart window per
 * chosen year. The constructor hands revenueMenu's YearMenuConfig to YearMenuWindow and records
 * itself in frmMenuStats, which the destructor clears. The box's open callback reaches openChart.
 * openChart writes the year's sales file path into the hidden lblFile label, then gives the chart
 * the trimmed label text. The chart then sums that file's revenue by month.
 */
#include "sales/MenuStats.h"

#include <QLabel>

#include "common/records/YearlyFile.h"
#include "common/text/Text.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/Dialogs.h"
#include "sales/SalesHelp.h"
#include "sales/StatsEntrate.h"

namespace qv {

TfrmMenuStats* frmMenuStats = nullptr;

namespace {
// The configuration has a single year box, and lblFile is hidden because openChart uses it only to
// hold the path.
YearMenuConfig revenueMenu() {
    YearMenuConfig c;
    c.objectName = QStringLiteral("frmMenuStats");
    c.caption = QStringLiteral(" Quorvane 3.0 - Grafici statistici entrate mensili");
    c.infoName = QStringLiteral("lblInformazioni");
    c.info = QStringLiteral("In questo ambiente è possibile visualizzare grafici statistici tridimensionali relativi "
                            "alle entrate mensili.");
    c.pictureName = QStringLiteral("imgStatProfitti");
    c.glyph = art::Glyph::Pie;
    c.pictureCaption = QStringLiteral("Entrate mensili");
    c.help = &RevenueChartHelpTopic();
    c.hiddenLabels = {QStringLiteral("lblFile")};
    // The open lambda casts the base menu back to TfrmMenuStats. That cast holds because this
    // config is used only by TfrmMenuStats's constructor.
    c.boxes = {{
        .headingName = "intAnnoPreventivi",
        .heading = "Entrate mensili:",
        .yearCaptionName = "titAnnoPreventivi",
        .yearFieldName = "txtAnnoPreventivi",
        .openName = "btnApriPreventivi",
        .openCaption = "Visualizza",
        .openDescription = "Visualizza il grafico delle entrate mensili dell'anno indicato.",
        .open = [](YearMenuWindow& menu, const QString& year) { static_cast<TfrmMenuStats&>(menu).openChart(year); },
    }};
    return c;
}
}  // namespace

TfrmMenuStats::TfrmMenuStats(QWidget* parent) : YearMenuWindow(revenueMenu(), parent) { frmMenuStats = this; }

TfrmMenuStats::~TfrmMenuStats() {
    // The global is cleared only while it still names this window, so a newer instance that
    // registered itself is kept.
    if (frmMenuStats == this) frmMenuStats = nullptr;
}

void TfrmMenuStats::openChart(const QString& year) {
    QLabel* lblFile = hiddenLabel(QStringLiteral("lblFile"));
    lblFile->setText(YearlyFilePath(year, YearlyRegister::Sales));
    // The chart lives on the stack with the menu as parent, and is destroyed when openChart
    // returns.
    TfrmStatsEntrate chart(this);
    chart.lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle entrate mensili dell'anno ") + year +
                             QLatin1Char('.'));
    // The path reaches the chart trimmed, by way of the label, not straight from YearlyFilePath.
    chart.lblFile->setText(Trim(lblFile->text()));
    // The chart window is on screen while the year is read.
    ExecAfterFill(chart, [&] { chart.loadChart([&] { return SumRevenueByMonth(&chart, chart.lblFile->text(), year); }); });
}

}  // namespace qv
