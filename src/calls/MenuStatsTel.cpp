/*
 * Runs the year menu for the monthly call chart. chartMenu sets up one box whose open button,
 * captioned Visualizza, calls openChart with the typed year. openChart writes the year's calls
 * file path into the hidden label lblFile. It then builds a chart window on the stack, gives it
 * the title and the trimmed path, and has ExecAfterFill run it. The chart counts that file's calls
 * month by month. The constructor and destructor keep frmMenuStatsTel pointing at the live menu.
 */
#include "calls/MenuStatsTel.h"

#include <QLabel>

#include "calls/StatsTelefonate.h"
#include "common/records/YearlyFile.h"
#include "common/text/Text.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/Dialogs.h"

namespace qv {

TfrmMenuStatsTel* frmMenuStatsTel = nullptr;

namespace {
YearMenuConfig chartMenu() {
    YearMenuConfig c;
    c.objectName = QStringLiteral("frmMenuStatsTel");
    c.caption = QStringLiteral(" Quorvane 3.0 - Grafici statistici telefonate mensili");
    c.infoName = QStringLiteral("lblInformazioni");
    c.info = QStringLiteral("In questo ambiente è possibile visualizzare grafici statistici tridimensionali relativi "
                            "alle telefonate mensili.");
    c.pictureName = QStringLiteral("imgStatTelefonate");
    c.glyph = art::Glyph::Bars;
    c.pictureCaption = QStringLiteral("Telefonate mensili");
    c.help = &CallsChartHelpTopic();
    // lblFile holds the path that openChart writes; it is never shown.
    c.hiddenLabels = {QStringLiteral("lblFile")};
    c.boxes = {{
        .headingName = "intAnnoPreventivi",
        .heading = "Telefonate mensili:",
        .yearCaptionName = "titAnnoPreventivi",
        .yearFieldName = "txtAnnoPreventivi",
        .openName = "btnApriPreventivi",
        .openCaption = "Visualizza",
        .openDescription = "Visualizza il grafico delle telefonate mensili dell'anno indicato.",
        .open = [](YearMenuWindow& menu, const QString& year) {
            // Assumes the menu is a TfrmMenuStatsTel, which holds because only that class's
            // constructor uses chartMenu.
            static_cast<TfrmMenuStatsTel&>(menu).openChart(year);
        },
    }};
    return c;
}
}  // namespace

TfrmMenuStatsTel::TfrmMenuStatsTel(QWidget* parent) : YearMenuWindow(chartMenu(), parent) { frmMenuStatsTel = this; }

TfrmMenuStatsTel::~TfrmMenuStatsTel() {
    if (frmMenuStatsTel == this) frmMenuStatsTel = nullptr;
}

void TfrmMenuStatsTel::openChart(const QString& year) {
    QLabel* lblFile = hiddenLabel(QStringLiteral("lblFile"));
    // YearlyFilePath builds the path for the calls register from the year string as typed.
    lblFile->setText(YearlyFilePath(year, YearlyRegister::Calls));
    TfrmStatsTelefonate chart(this);
    chart.lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle telefonate mensili dell'anno ") + year +
                             QLatin1Char('.'));
    // The count below reads the chart's own label, not the menu's, so the trimmed path is the one
    // used.
    chart.lblFile->setText(Trim(lblFile->text()));
    // The chart window is on screen while the year is read.
    ExecAfterFill(chart, [&] { chart.loadChart([&] { return CountCallsByMonth(&chart, chart.lblFile->text(), year); }); });
}

}  // namespace qv
