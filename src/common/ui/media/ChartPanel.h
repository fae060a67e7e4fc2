#pragma once
// The chart area of the monthly statistics window. Qt Charts (and the OpenGL
// libraries under it) is used only here, in a library of its own kept beside
// the executable and loaded with the first chart window, so that the program
// starts without it. The window gives the panel everything already worked out
// (texts, fonts, colours, figures): the library needs nothing of ours.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "common/platform/ProgramLibrary.h"

class QChart;
class QWidget;

namespace qv {

struct ChartLook {
    QString title;
    QFont titleFont;
    QColor titleColor;
    // The chart component has no foot and no legend title: two texts of our
    // own, kept in place as the chart is laid out.
    QString foot;
    QFont footFont;
    QColor footColor;
    QString legendTitle;
    QFont legendTitleFont;
    QFont legendFont;
    QString seriesName;
};

// One month of the chart.
struct ChartPoint {
    QString month;   // "Gennaio": the bar's set, the pie's legend
    QString slice;   // the pie slice's label
    double value = 0;
    QColor color;
};

class ChartPanel {
public:
    virtual ~ChartPanel() = default;
    // The chart's view, a child of the parent given at its making.
    virtual QWidget* view() = 0;
    // Bars or a pie over the points; no points leave the chart empty.
    virtual void show(const std::vector<ChartPoint>& points, bool pie) = 0;
    // The chart laid out at `layout` for a moment and drawn at `scale` image
    // pixels a unit, on white.
    virtual QImage image(QSize layout, int scale) const = 0;
    // For the tests, which look into the series.
    virtual QChart* chart() const = 0;
};

// A new panel for a chart window.
struct MadeChartPanel {
    // Its view is a child of the parent given; nullptr when the chart's
    // library could not be used, and `library` says why.
    std::unique_ptr<ChartPanel> panel;
    LibraryState library = LibraryState::Loaded;
};
MadeChartPanel MakeChartPanel(const ChartLook& look, QWidget* parent);

inline constexpr char kChartViewLibrary[] = "libqv_chart_view.so";
// The library's entry: returns a new panel the caller owns.
inline constexpr char kChartViewMaker[] = "qv_new_chart_panel";
using ChartPanelMaker = ChartPanel* (*)(const ChartLook& look, QWidget* parent);

}  // namespace qv
