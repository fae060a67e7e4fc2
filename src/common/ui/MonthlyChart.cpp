/*
 * Shows twelve monthly figures as a pie or bar chart, with print, help and exit commands.
 * loadChart rounds the values, writes them into hidden per-month labels, and calls rebuildSeries.
 * rebuildSeries clears the chart and draws either form from the stored values; the pie and bar
 * buttons flip pie_ and call it too. Two text items of the window's own, a foot and a legend
 * title, are moved by placeTexts whenever the chart or legend changes geometry. Printing lays the
 * chart out at a fixed page size and renders it into an image.
 */
#include "common/ui/MonthlyChart.h"

#include "common/ui/BackgroundFill.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QValueAxis>
#include <cmath>

#include "common/Months.h"
#include "common/Numbers.h"
#include "common/Report.h"
#include "common/ui/ChartPrint.h"
#include "common/ui/DialogParts.h"
#include "common/ui/FieldRules.h"

namespace qv {

namespace {

const QString kRigo05 = QStringLiteral(
    "Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e per mandarlo in stampa.");
const QString kHintStampa = QStringLiteral("Stampa il grafico corrente.");
const QString kSeriesName = QStringLiteral("Series1");

// The size the chart is laid out at for the print (A4 landscape inside the
// margins), and how many image pixels each of its units gets.
const QSize kPrintLayout(1385, 950);
// With a scale of 2, the print image is 2770 by 1900 pixels.
constexpr int kPrintScale = 2;

QFont chartFont(int pointSize, bool bold) {
    QFont f(ReportFontFamily(QStringLiteral("Verdana")), pointSize);
    f.setBold(bold);
    return f;
}

QLabel* hiddenLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->hide();
    return label;
}

}  // namespace

// Index m colours month m + 1 in the bar sets, the pie slices and their borders.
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
    // The selector names the dialog's object name, so the gradient paints only the dialog and not
    // its child widgets.
    setStyleSheet(QStringLiteral("QDialog#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                 "stop:0 #427AA8, stop:1 #ffffff); }")
                      .arg(texts.objectName));
    resize(1016, 713);
    // The window opens maximized; the resize gives the size it returns to when restored.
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

    chart_ = new QChart;
    chart_->setTitle(texts.chartTitle);
    chart_->setTitleFont(chartFont(20, true));
    chart_->setTitleBrush(QColor(0xD0, 0x44, 0x98));
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->setFont(chartFont(9, false));
    // The chart component has no foot and no legend title: two texts of our
    // own, kept in place as the chart is laid out.
    foot_ = new QGraphicsSimpleTextItem(texts.chartFoot, chart_);
    foot_->setFont(chartFont(10, true));
    foot_->setBrush(QColor(0x72, 0x94, 0xF9));
    legendTitle_ = new QGraphicsSimpleTextItem(texts.legendTitle, chart_->legend());
    legendTitle_->setFont(chartFont(9, true));
    // The bottom margin reserves the foot's height plus 8, so the plot never covers the foot. The
    // legend's top content margin leaves room for the title above the markers.
    const qreal footRoom = foot_->boundingRect().height() + 8;
    chart_->setMargins(QMargins(10, 10, 10, int(std::ceil(footRoom))));
    chart_->legend()->layout()->setContentsMargins(0, legendTitle_->boundingRect().height() + 2, 0, 0);
    // Both geometry signals are watched because the chart and the legend can relayout
    // independently.
    connect(chart_, &QGraphicsWidget::geometryChanged, this, &MonthlyChartWindow::placeTexts);
    connect(chart_->legend(), &QGraphicsWidget::geometryChanged, this, &MonthlyChartWindow::placeTexts);

    ChartStats = new QChartView(chart_, this);
    ChartStats->setObjectName(QStringLiteral("ChartStats"));
    ChartStats->setRenderHint(QPainter::Antialiasing);
    ChartStats->setMinimumSize(480, 300);
    ChartStats->setAccessibleName(texts.chartTitle);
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
    // One hidden label per month, named mem plus the month name, holds that month's rounded figure
    // as text.
    for (int m = 0; m < 12; ++m) {
        memMesi[std::size_t(m)] = hiddenLabel(this, QStringLiteral("mem") + MonthName(m + 1));
    }

    setHint(btnTorta, texts.hintTorta);
    setHint(btnBarre, texts.hintBarre);
    setHint(btnStampa, kHintStampa);
    setHint(btnEsci, kHintEsci);
    setHint(cmdGuida, kHintGuida);
    installStatusHints(this, panInfo, {this, ChartStats, ChartStats->viewport(), lblTitolo, lblRigo04, lblRigo05});

    connect(btnTorta, &QPushButton::clicked, this, &MonthlyChartWindow::btnTortaClick);
    connect(btnBarre, &QPushButton::clicked, this, &MonthlyChartWindow::btnBarreClick);
    connect(btnStampa, &QPushButton::clicked, this, &MonthlyChartWindow::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &MonthlyChartWindow::btnEsciClick);
    connect(cmdGuida, &QAbstractButton::clicked, this, &MonthlyChartWindow::cmdGuidaClick);
}

MonthlyChartWindow::~MonthlyChartWindow() {
    // The view does not own the chart's texts' signals: stop them before the
    // chart goes with the view.
    disconnect(chart_, nullptr, this, nullptr);
    disconnect(chart_->legend(), nullptr, this, nullptr);
}

MonthlySums SumByMonthInBackground(QWidget* window, const QString& path, const RecordLayout& layout,
                                   const QString& year, const RecordAmount& amount) {
    MonthlySums sums;
    BackgroundFill fill(window);
    const FillOutcome outcome = fill.run([&](FillProgress&) { sums = SumByMonth(path, layout, year, amount); });
    // A cancelled fill returns an empty MonthlySums and drops whatever the worker had written.
    if (outcome.cancelled) return {};
    return sums;
}

void MonthlyChartWindow::loadChart(const MonthlyLoader& loader) {
    // Everything is reset first. A null loader, or one that yields nothing, therefore leaves zero
    // labels and an empty chart rather than the previous figures.
    for (QLabel* mem : memMesi) mem->setText(QStringLiteral("0"));
    values_.reset();
    if (std::optional<MonthlyValues> loaded = loader ? loader() : std::nullopt) {
        MonthlyValues rounded{};
        for (std::size_t m = 0; m < 12; ++m) {
            // Each value is rounded to 0 decimals by Rounder; the labels and both chart forms use
            // the rounded figure.
            rounded[m] = Rounder((*loaded)[m], 0);
            memMesi[m]->setText(FormatNumber(rounded[m]));
        }
        values_ = rounded;
    }
    rebuildSeries();
}

void MonthlyChartWindow::btnTortaClick() {
    pie_ = true;
    rebuildSeries();
}

void MonthlyChartWindow::btnBarreClick() {
    pie_ = false;
    rebuildSeries();
}

void MonthlyChartWindow::btnStampaClick() { PrintChart(this, chartImage(), texts_.chartTitle); }

void MonthlyChartWindow::btnEsciClick() { reject(); }

void MonthlyChartWindow::cmdGuidaClick() {
    if (help_) help_(this);
}

// A series cannot change its type: the points are rebuilt from the values.
void MonthlyChartWindow::rebuildSeries() {
    // removeAllSeries deletes the series. Removed axes come back to the caller, so each one is
    // deleted here.
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    // With no values the chart stays empty and placeTexts is not called from here.
    if (!values_) return;
    if (pie_) {
        addPie();
    } else {
        addBars();
    }
    placeTexts();
}

void MonthlyChartWindow::addBars() {
    auto* series = new QBarSeries;
    series->setObjectName(kSeriesName);
    double top = 0;
    // One set per month: each set has one colour.
    for (int m = 0; m < 12; ++m) {
        const double value = (*values_)[std::size_t(m)];
        auto* set = new QBarSet(MonthName(m + 1));
        set->append(value);
        set->setColor(MonthColors()[std::size_t(m)]);
        set->setBorderColor(MonthColors()[std::size_t(m)].darker(130));
        set->setLabelColor(Qt::black);
        series->append(set);
        top = std::max(top, value);
    }
    series->setBarWidth(0.9);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    chart_->addSeries(series);

    auto* months = new QBarCategoryAxis;
    months->append(QStringList{QString()});
    months->setLabelsVisible(false);
    months->setGridLineVisible(false);
    // Whole steps of 1, 2 or 5 times a power of ten, about five of them.
    double step = 1;
    // The multipliers run 2, 2.5, 2, 2, 2.5, …, giving steps 1, 2, 5, 10, 20, 50, 100, and so on,
    // until the top spans at most five steps. For a top of 1234 the step settles at 500, since
    // 1234/200 is 6.17 and 1234/500 is 2.47.
    for (int i = 0; top / step > 5; ++i) step *= (i % 3 == 1) ? 2.5 : 2;
    auto* values = new QValueAxis;
    // Leaves 10% headroom for the outside labels, rounded up to a whole step: 1234 × 1.1 = 1357.4,
    // giving a top of 3 × 500 = 1500. When every value is 0 the loop never runs, step stays 1, and
    // the range becomes 0 to 1 instead of an empty one.
    values->setRange(0, std::ceil(top * 1.1 / step) * step + (top > 0 ? 0 : step));
    values->setTickType(QValueAxis::TicksDynamic);
    // Anchoring at 0 puts the ticks on exact multiples of the step.
    values->setTickAnchor(0);
    values->setTickInterval(step);
    values->setLabelFormat(QStringLiteral("%.0f"));
    chart_->addAxis(months, Qt::AlignBottom);
    chart_->addAxis(values, Qt::AlignLeft);
    series->attachAxis(months);
    series->attachAxis(values);
}

void MonthlyChartWindow::addPie() {
    auto* series = new QPieSeries;
    series->setObjectName(kSeriesName);
    for (int m = 0; m < 12; ++m) {
        const double value = (*values_)[std::size_t(m)];
        auto* slice = new QPieSlice(MonthName(m + 1) + QStringLiteral(": ") + FormatNumber(value), value);
        slice->setColor(MonthColors()[std::size_t(m)]);
        slice->setBorderColor(MonthColors()[std::size_t(m)].darker(130));
        // A month at zero has no angle, so its label is hidden to keep empty labels from piling
        // up.
        slice->setLabelVisible(value > 0);
        series->append(slice);
    }
    series->setPieSize(0.7);
    chart_->addSeries(series);
    // The legend names the months; the slices carry their figures.
    const QList<QLegendMarker*> markers = chart_->legend()->markers(series);
    // Markers take the slice labels with figures by default; here they are renamed to month names
    // only. The guard stops at the smaller of the marker count and 12.
    for (qsizetype m = 0; m < markers.size() && m < 12; ++m) markers[m]->setLabel(MonthName(int(m) + 1));
}

void MonthlyChartWindow::placeTexts() {
    const QRectF area = chart_->rect();
    const QRectF foot = foot_->boundingRect();
    // The foot is centred horizontally, 4 pixels above the chart's bottom edge, inside the margin
    // reserved in the constructor.
    foot_->setPos(area.center().x() - foot.width() / 2, area.bottom() - foot.height() - 4);
    const QRectF legend = chart_->legend()->rect();
    const QRectF title = legendTitle_->boundingRect();
    legendTitle_->setPos(legend.center().x() - title.width() / 2, legend.top());
    // The legend title is hidden while the chart has no series or the legend itself is hidden.
    legendTitle_->setVisible(chart_->legend()->isVisible() && !chart_->series().isEmpty());
}

QImage MonthlyChartWindow::chartImage() const {
    // Laid out at the print's own size for a moment, so the page looks the
    // same whatever the size of the window.
    const QSizeF shown = chart_->size();
    // The resize fires geometryChanged, so placeTexts moves the foot and legend title to the print
    // layout, and moves them back after the restore.
    chart_->resize(kPrintLayout);
    QImage image(kPrintLayout * kPrintScale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The chart's scene area is scaled into the whole image: 1385 by 950 units become 2770 by
        // 1900 pixels.
        chart_->scene()->render(&painter, QRectF(QPointF(0, 0), image.size()), chart_->sceneBoundingRect());
    }
    chart_->resize(shown);
    return image;
}

}  // namespace qv
