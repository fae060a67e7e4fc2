/*
 * Builds the monthly statistics dialog and feeds its chart panel. The constructor lays out the
 * texts, then either the chart view made by MakeChartPanel or, when the library could not be used,
 * a focusable message in its place. After that come the command buttons, the status label, and
 * hidden labels for the file and each month's total. loadChart stores twelve rounded values in
 * values_ and in the month labels. rebuildSeries turns values_ into ChartPoints, shows them as
 * bars or a pie according to pie_, and rewrites the accessible description. Printing draws the
 * chart at a fixed layout size, and SumByMonthInBackground lets loaders sum a year off the GUI
 * thread.
 */
#include "common/ui/media/MonthlyChart.h"

#include "common/ui/window/BackgroundFill.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <vector>

#include "common/reports/Report.h"
#include "common/text/Months.h"
#include "common/text/Numbers.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/media/ChartPanel.h"
#include "common/ui/print/ChartPrint.h"
#include "common/ui/window/DialogParts.h"

namespace qv {

namespace {

const QString kRigo05 = QStringLiteral(
    "Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per mandarlo in stampa.");
const QString kHintStampa = QStringLiteral("Stampa il grafico corrente.");
const QString kSeriesName = QStringLiteral("Series1");
// The constructor shows this text when the library state is Missing and kChartUnusable for any
// other failure; describeChart also reads it as the chart's lead.
const QString kChartMissing = QStringLiteral(
    "Impossibile visualizzare il grafico: manca il file libqv_chart_view.so nella cartella del programma.");
const QString kChartUnusable = QStringLiteral(
    "Impossibile visualizzare il grafico: il file libqv_chart_view.so nella cartella del programma non può essere "
    "caricato. Il file potrebbe essere danneggiato, oppure nel sistema manca la libreria Qt Charts.");
// What a screen reader says of the chart before its months.
const QString kReadBars = QStringLiteral("Grafico a barre.");
const QString kReadPie = QStringLiteral("Grafico a torta.");
const QString kNoValue = QStringLiteral("nessun valore");

// The size the chart is laid out at for the print (A4 landscape inside the
// margins), and how many image pixels each of its units gets.
const QSize kPrintLayout(1385, 950);
// For the print, 1385 by 950 units at scale 2 gives a 2770 by 1900 pixel image.
constexpr int kPrintScale = 2;

QFont chartFont(int pointSize, bool bold) {
    // ReportFontFamily turns the name into the family actually used for reports.
    QFont f(ReportFontFamily(QStringLiteral("Verdana")), pointSize);
    f.setBold(bold);
    return f;
}

// Fonts and colours are resolved here so the chart library receives finished values. The title is
// 20 pt bold, the foot 10 pt bold, the legend title 9 pt bold and the legend 9 pt plain.
ChartLook chartLook(const MonthlyChartTexts& texts) {
    ChartLook look;
    look.title = texts.chartTitle;
    look.titleFont = chartFont(20, true);
    look.titleColor = QColor(0xD0, 0x44, 0x98);
    look.foot = texts.chartFoot;
    look.footFont = chartFont(10, true);
    look.footColor = QColor(0x72, 0x94, 0xF9);
    look.legendTitle = texts.legendTitle;
    look.legendTitleFont = chartFont(9, true);
    look.legendFont = chartFont(9, false);
    look.seriesName = kSeriesName;
    return look;
}

// These labels are never shown; they carry values as text under an object name.
QLabel* hiddenLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

}  // namespace

// Index 0 is January. The static array is built once, so the returned reference stays valid.
const std::array<QColor, 12>& MonthColors() {
    static const std::array<QColor, 12> colors = {
        QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x00, 0xFF), QColor(0xFF, 0xE4, 0xC4), QColor(0xFF, 0x00, 0xFF),
        QColor(0xC0, 0xDC, 0xC0), QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0xFF, 0x00), QColor(0xC0, 0xC0, 0xC0),
        QColor(0xF0, 0xFB, 0xFF), QColor(0x87, 0xCE, 0xEB), QColor(0x80, 0x00, 0x00), QColor(0x00, 0x80, 0x00),
    };
    return colors;
}

MonthlyChartWindow::MonthlyChartWindow(const MonthlyChartTexts& texts, std::function<void(QWidget*)> help,
                                       QWidget* parent)
    : QDialog(parent), texts_(texts), help_(std::move(help)) {
    setObjectName(texts.objectName);
    setWindowTitle(texts.caption);
    // The selector names this dialog's object name, so the gradient paints the dialog itself and
    // not its child widgets. setObjectName must therefore come first.
    setStyleSheet(QStringLiteral("QDialog#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #427AA8, stop:1 #ffffff); }")
                      .arg(texts.objectName));
    // This size is what the window returns to when it leaves the maximized state.
    resize(1016, 713);
    setWindowState(Qt::WindowMaximized);

    auto* root = new QVBoxLayout(this);
    lblTitolo = new QLabel(texts.titleDesign, this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(chartFont(20, true));
    lblTitolo->setStyleSheet(QStringLiteral("color: #6A5ACD;"));
    lblRigo04 = new QLabel(texts.rigo04, this);
    lblRigo04->setObjectName(QStringLiteral("lblRigo04"));
    lblRigo05 = new QLabel(kRigo05, this);
    lblRigo05->setObjectName(QStringLiteral("lblRigo05"));
    for (QLabel* l : {lblTitolo, lblRigo04, lblRigo05}) {
        l->setWordWrap(true);
        root->addWidget(l);
    }

    MadeChartPanel made = MakeChartPanel(chartLook(texts), this);
    panel_ = std::move(made.panel);
    if (panel_) {
        ChartStats = panel_->view();
        if (auto* view = qobject_cast<QAbstractScrollArea*>(ChartStats)) {
            // The view stands for its viewport, which would otherwise be a
            // second, nameless stop for a screen reader. The viewport's
            // policy is passed on to the view, its focus proxy: set it back.
            view->viewport()->setFocusPolicy(Qt::NoFocus);
            view->setFocusPolicy(Qt::StrongFocus);
        }
    } else {
        // made.library says why there is no panel: a missing file gets its own message, and every
        // other failure gets the generic one.
        unusable_ = made.library == LibraryState::Missing ? kChartMissing : kChartUnusable;
        auto* message = new QLabel(unusable_, this);
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        // A Tab stop, as the chart would be, read as the chart's title and why
        // it is not there.
        message->setFocusPolicy(Qt::TabFocus);
        ChartStats = message;
    }
    // Both branches get the same name, minimum size and accessible name, so tests and screen
    // readers find one ChartStats either way.
    ChartStats->setObjectName(QStringLiteral("ChartStats"));
    ChartStats->setMinimumSize(480, 300);
    ChartStats->setAccessibleName(texts.chartTitle);
    // ChartStats must exist before this call. values_ is still empty here, so every month reads
    // "nessun valore" until loadChart runs.
    describeChart(chartPoints());
    root->addWidget(ChartStats, 1);

    auto* commands = new QHBoxLayout;
    root->addLayout(commands);
    auto* guida = new QToolButton(this);
    guida->setObjectName(QStringLiteral("cmdGuida"));
    guida->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    guida->setIconSize(QSize(32, 32));
    guida->setAutoRaise(true);
    guida->setAccessibleName(kHintGuida);
    guida->setToolTip(kHintGuida);
    cmdGuida = guida;
    commands->addWidget(cmdGuida);
    commands->addStretch();
    btnTorta = DialogButton(this, QStringLiteral("btnTorta"), QStringLiteral("Visualizza grafico a torta"));
    btnBarre = DialogButton(this, QStringLiteral("btnBarre"), QStringLiteral("Visualizza grafico a barre"));
    btnStampa = DialogButton(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa grafico"));
    btnEsci = DialogButton(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    for (QPushButton* b : {btnTorta, btnBarre, btnStampa, btnEsci}) commands->addWidget(b);

    panInfo = new QLabel(texts.statusStart, this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setAutoFillBackground(true);
    panInfo->setStyleSheet(QStringLiteral("QLabel { background: #2F4F4F; color: white; padding: 3px; }"));
    root->addWidget(panInfo);

    lblFile = hiddenLabel(this, QStringLiteral("lblFile"));
    for (int m = 0; m < 12; ++m) {
        // m runs from 0 to 11 and MonthName takes 1 to 12. The label for m = 0 is therefore "mem"
        // followed by January's name.
        memMesi[std::size_t(m)] = hiddenLabel(this, QStringLiteral("mem") + MonthName(m + 1));
    }

    setHint(btnTorta, texts.hintTorta);
    setHint(btnBarre, texts.hintBarre);
    setHint(btnStampa, kHintStampa);
    setHint(btnEsci, kHintEsci);
    setHint(cmdGuida, kHintGuida);
    QList<QWidget*> statusAreas{this, ChartStats, lblTitolo, lblRigo04, lblRigo05};
    // Over a scroll area the mouse actually moves over the viewport widget, so the viewport joins
    // the hint areas as well.
    if (auto* view = qobject_cast<QAbstractScrollArea*>(ChartStats)) statusAreas.append(view->viewport());
    installStatusHints(this, panInfo, statusAreas);
    // Nothing to show or print without the chart.
    for (QPushButton* b : {btnTorta, btnBarre, btnStampa}) b->setEnabled(panel_ != nullptr);

    connect(btnTorta, &QPushButton::clicked, this, &MonthlyChartWindow::btnTortaClick);
    connect(btnBarre, &QPushButton::clicked, this, &MonthlyChartWindow::btnBarreClick);
    connect(btnStampa, &QPushButton::clicked, this, &MonthlyChartWindow::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &MonthlyChartWindow::btnEsciClick);
    connect(cmdGuida, &QAbstractButton::clicked, this, &MonthlyChartWindow::cmdGuidaClick);
}

MonthlyChartWindow::~MonthlyChartWindow() = default;

QChart* MonthlyChartWindow::chart() const { return panel_ ? panel_->chart() : nullptr; }

// The worker writes sums, which is read only after run returns. A cancelled run returns
// default-constructed sums.
MonthlySums SumByMonthInBackground(QWidget* window, const QString& path, const RecordLayout& layout,
                                   const QString& year, const RecordAmount& amount) {
    MonthlySums sums;
    BackgroundFill fill(window);
    const FillOutcome outcome = fill.run([&](FillProgress&) { sums = SumByMonth(path, layout, year, amount); });
    if (outcome.cancelled) return {};
    return sums;
}

void MonthlyChartWindow::loadChart(const MonthlyLoader& loader) {
    // Labels and values_ are cleared first, so a null loader or one returning nothing leaves "0"
    // in every label and no points.
    for (QLabel* mem : memMesi) mem->setText(QStringLiteral("0"));
    values_.reset();
    if (std::optional<MonthlyValues> loaded = loader ? loader() : std::nullopt) {
        MonthlyValues rounded{};
        for (std::size_t m = 0; m < 12; ++m) {
            // Only the rounded values are kept and shown, so the month labels and the chart's
            // slice labels always agree.
            rounded[m] = Rounder((*loaded)[m], 0);
            memMesi[m]->setText(FormatNumber(rounded[m]));
        }
        values_ = rounded;
    }
    rebuildSeries();
}

void MonthlyChartWindow::btnTortaClick() {
    // Only the kind changes; the chart is redrawn from the stored values_ without reloading.
    pie_ = true;
    rebuildSeries();
}

void MonthlyChartWindow::btnBarreClick() {
    pie_ = false;
    rebuildSeries();
}

void MonthlyChartWindow::btnStampaClick() {
    // The button is disabled without a panel, but this public handler can still be called
    // directly, as by tests.
    if (panel_) PrintChart(this, chartImage(), texts_.chartTitle);
}

void MonthlyChartWindow::btnEsciClick() { reject(); }

void MonthlyChartWindow::cmdGuidaClick() {
    if (help_) help_(this);
}

// Gives no points when values_ is empty, otherwise twelve. Each slice label is the month name, ":
// " and the formatted value, and each colour comes from MonthColors at the same index.
std::vector<ChartPoint> MonthlyChartWindow::chartPoints() const {
    std::vector<ChartPoint> points;
    if (values_) {
        for (int m = 0; m < 12; ++m) {
            const double value = (*values_)[std::size_t(m)];
            const QString month = MonthName(m + 1);
            points.push_back({month, month + QStringLiteral(": ") + FormatNumber(value), value,
                              MonthColors()[std::size_t(m)]});
        }
    }
    return points;
}

void MonthlyChartWindow::rebuildSeries() {
    const std::vector<ChartPoint> points = chartPoints();
    // Without a panel nothing is drawn, but the description is still rewritten.
    if (panel_) panel_->show(points, pie_);
    describeChart(points);
}

// The chart's kind, or why there is none, then each month as its slice is
// labelled: the figures drawn reach those who cannot see them.
void MonthlyChartWindow::describeChart(const std::vector<ChartPoint>& points) {
    QStringList months;
    for (int m = 0; m < 12; ++m) {
        // points is either empty or holds all twelve months, so points[m] exists whenever it is
        // read here.
        months << (points.empty() ? MonthName(m + 1) + QStringLiteral(": ") + kNoValue : points[std::size_t(m)].slice);
    }
    // The lead is unusable_ without a panel; otherwise it names the pie or the bars according to
    // pie_.
    const QString lead = !panel_ ? unusable_ : pie_ ? kReadPie : kReadBars;
    // The result is the lead, a space, the twelve month texts joined by "; ", and a final period.
    ChartStats->setAccessibleDescription(lead + QLatin1Char(' ') + months.join(QStringLiteral("; ")) +
                                         QLatin1Char('.'));
}

// Laid out at the print's own size for a moment, so the page looks the same
// whatever the size of the window.
QImage MonthlyChartWindow::chartImage() const {
    // Without a panel this returns a null QImage.
    return panel_ ? panel_->image(kPrintLayout, kPrintScale) : QImage();
}

}  // namespace qv
