// The chart panel on Qt Charts: the entry of the chart's library (see
// kChartViewLibrary).
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "common/ui/media/ChartPanel.h"

namespace qv {

namespace {

// Chart panel on Qt Charts: the constructor builds an empty chart with a title, a foot text and a
// legend title, show swaps in bars or a pie, and image renders the chart off screen.
class ChartView final : public ChartPanel {
public:
    ChartView(const ChartLook& look, QWidget* parent) : seriesName_(look.seriesName) {
        chart_ = new QChart;
        chart_->setTitle(look.title);
        chart_->setTitleFont(look.titleFont);
        chart_->setTitleBrush(look.titleColor);
        chart_->legend()->setAlignment(Qt::AlignBottom);
        chart_->legend()->setFont(look.legendFont);
        foot_ = new QGraphicsSimpleTextItem(look.foot, chart_);
        foot_->setFont(look.footFont);
        foot_->setBrush(look.footColor);
        legendTitle_ = new QGraphicsSimpleTextItem(look.legendTitle, chart_->legend());
        legendTitle_->setFont(look.legendTitleFont);
        // The bottom margin reserves the foot text's height plus 8, rounded up: a 15.3 px text
        // gives a 24 px margin, which is where placeTexts sets the text.
        const qreal footRoom = foot_->boundingRect().height() + 8;
        chart_->setMargins(QMargins(10, 10, 10, int(std::ceil(footRoom))));
        // Pushes the legend markers down by the legend title's height plus 2, leaving the strip
        // where the title goes.
        chart_->legend()->layout()->setContentsMargins(0, legendTitle_->boundingRect().height() + 2, 0, 0);
        // The texts are placed by hand, so they move whenever the chart or its legend changes
        // geometry; the connections are kept so the destructor can cut them.
        placing_[0] = QObject::connect(chart_, &QGraphicsWidget::geometryChanged, [this] { placeTexts(); });
        placing_[1] = QObject::connect(chart_->legend(), &QGraphicsWidget::geometryChanged, [this] { placeTexts(); });

        view_ = new QChartView(chart_, parent);
        view_->setRenderHint(QPainter::Antialiasing);
    }
    ~ChartView() override {
        // The view (the window's child) outlives the panel and owns the chart:
        // its texts are no longer placed from here.
        for (const QMetaObject::Connection& c : placing_) QObject::disconnect(c);
    }
    ChartView(const ChartView&) = delete;
    ChartView& operator=(const ChartView&) = delete;

    QWidget* view() override { return view_; }
    QChart* chart() const override { return chart_; }

    // A series cannot change its type: the points are rebuilt each time.
    void show(const std::vector<ChartPoint>& points, bool pie) override {
        // Old series go first, then each axis: removeAxis only detaches an axis, so it is deleted
        // here; otherwise every call would leave another pair of axes behind.
        chart_->removeAllSeries();
        for (QAbstractAxis* axis : chart_->axes()) {
            chart_->removeAxis(axis);
            delete axis;
        }
        // With no points the chart stays empty and the texts are not re-placed.
        if (points.empty()) return;
        if (pie) {
            addPie(points);
        } else {
            addBars(points);
        }
        // This runs after the series are in, because the legend title shows only while the chart
        // has a series.
        placeTexts();
    }

    // Lays the chart out at the layout size, renders its scene rectangle into a white image scale
    // times larger, then restores the shown size: a layout of 800x500 at scale 2 gives a 1600x1000
    // image.
    QImage image(QSize layout, int scale) const override {
        const QSizeF shown = chart_->size();
        chart_->resize(layout);
        QImage image(layout * scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            chart_->scene()->render(&painter, QRectF(QPointF(0, 0), image.size()), chart_->sceneBoundingRect());
        }
        chart_->resize(shown);
        return image;
    }

private:
    // Each point is a one-value set, so each bar has its own colour and a legend entry named by
    // month; top keeps the largest value, never below 0.
    void addBars(const std::vector<ChartPoint>& points) {
        auto* series = new QBarSeries;
        series->setObjectName(seriesName_);
        double top = 0;
        // One set per month: each set has one colour.
        for (const ChartPoint& p : points) {
            auto* set = new QBarSet(p.month);
            set->append(p.value);
            set->setColor(p.color);
            set->setBorderColor(p.color.darker(130));
            set->setLabelColor(Qt::black);
            series->append(set);
            top = std::max(top, p.value);
        }
        series->setBarWidth(0.9);
        series->setLabelsVisible(true);
        series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        series->setLabelsFormat(QStringLiteral("@value"));
        chart_->addSeries(series);

        // One hidden empty category holds every set, so the bars stand side by side in one
        // unlabelled group.
        auto* months = new QBarCategoryAxis;
        months->append(QStringList{QString()});
        months->setLabelsVisible(false);
        months->setGridLineVisible(false);
        // Whole steps of 1, 2 or 5 times a power of ten, about five of them.
        double step = 1;
        // The multipliers cycle 2, 2.5, 2, giving steps of 1, 2, 5, 10, 20, 50 and so on; a top of
        // 37 stops at step 10, the first step where 37/step is at most 5.
        for (int i = 0; top / step > 5; ++i) step *= (i % 3 == 1) ? 2.5 : 2;
        auto* values = new QValueAxis;
        // Leaves 10% headroom for the labels above the bars, rounded up to a whole step: a top of
        // 37 gives ceil(4.07)*10 = 50, and a top of 0 gives a range of 0 to 1.
        values->setRange(0, std::ceil(top * 1.1 / step) * step + (top > 0 ? 0 : step));
        values->setTickType(QValueAxis::TicksDynamic);
        values->setTickAnchor(0);
        values->setTickInterval(step);
        values->setLabelFormat(QStringLiteral("%.0f"));
        // The series and both axes are in the chart before attachAxis links them.
        chart_->addAxis(months, Qt::AlignBottom);
        chart_->addAxis(values, Qt::AlignLeft);
        series->attachAxis(months);
        series->attachAxis(values);
    }

    void addPie(const std::vector<ChartPoint>& points) {
        auto* series = new QPieSeries;
        series->setObjectName(seriesName_);
        for (const ChartPoint& p : points) {
            auto* slice = new QPieSlice(p.slice, p.value);
            slice->setColor(p.color);
            slice->setBorderColor(p.color.darker(130));
            slice->setLabelVisible(p.value > 0);
            series->append(slice);
        }
        series->setPieSize(0.7);
        chart_->addSeries(series);
        // The legend names the months; the slices carry their figures.
        const QList<QLegendMarker*> markers = chart_->legend()->markers(series);
        for (qsizetype m = 0; m < markers.size() && m < qsizetype(points.size()); ++m) {
            markers[m]->setLabel(points[std::size_t(m)].month);
        }
    }

    // Centres the foot text 4 px above the chart's bottom and the legend title at the top of the
    // legend, each in its parent's local coordinates.
    void placeTexts() {
        const QRectF area = chart_->rect();
        const QRectF foot = foot_->boundingRect();
        foot_->setPos(area.center().x() - foot.width() / 2, area.bottom() - foot.height() - 4);
        const QRectF legend = chart_->legend()->rect();
        const QRectF title = legendTitle_->boundingRect();
        legendTitle_->setPos(legend.center().x() - title.width() / 2, legend.top());
        legendTitle_->setVisible(chart_->legend()->isVisible() && !chart_->series().isEmpty());
    }

    QString seriesName_;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QGraphicsSimpleTextItem* foot_ = nullptr;
    QGraphicsSimpleTextItem* legendTitle_ = nullptr;
    QMetaObject::Connection placing_[2];
};

}  // namespace

}  // namespace qv

// Exported entry point of the chart library: it returns a new panel on the heap and does not keep
// it.
extern "C" Q_DECL_EXPORT qv::ChartPanel* qv_new_chart_panel(const qv::ChartLook& look, QWidget* parent) {
    return new qv::ChartView(look, parent);
}
