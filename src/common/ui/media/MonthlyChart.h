#pragma once
// The monthly statistics window: twelve monthly values of one year as bars or
// as a pie, and their print. The calls chart and the revenue chart are this
// window with their own texts and loader:
//
//   MonthlyChartWindow w(kCallsChartTexts, [](QWidget* p) { showHelp(p, topic); }, menu);
//   w.lblTitolo->setText(title);
//   w.lblFile->setText(path);
//   w.loadChart([&] { return SumByMonth(path, kCallLayout, year, countOne).totals; });
//   dialogs().exec(w);
#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/search/MonthlyTotals.h"

class QAbstractButton;
class QChart;
class QLabel;
class QPushButton;

namespace qv {

class ChartPanel;
struct ChartPoint;

struct MonthlyChartTexts {
    QString objectName;   // of the window ("frmStatsTelefonate")
    QString caption;      // of the window
    QString titleDesign;  // lblTitolo until the opener names the year
    QString rigo04;       // lblRigo04: what the chart shows
    QString chartTitle;
    QString chartFoot;
    QString legendTitle;
    QString statusStart;  // panInfo until the mouse first moves
    QString hintTorta;
    QString hintBarre;
};

// The month points' colours, January first.
const std::array<QColor, 12>& MonthColors();

using MonthlyLoader = std::function<std::optional<MonthlyValues>()>;

// SumByMonth run off the GUI thread: the window paints meanwhile and takes no
// input (BackgroundFill), so a year of a million records never holds it. A
// window closed meanwhile gets nothing (all zero, complete).
MonthlySums SumByMonthInBackground(QWidget* window, const QString& path, const RecordLayout& layout,
                                   const QString& year, const RecordAmount& amount);

class MonthlyChartWindow : public QDialog {
    Q_OBJECT
public:
    MonthlyChartWindow(const MonthlyChartTexts& texts, std::function<void(QWidget*)> help, QWidget* parent = nullptr);
    ~MonthlyChartWindow() override;

    QLabel* lblTitolo;
    QLabel* lblRigo04;
    QLabel* lblRigo05;
    // The chart's view; without the chart's library, a message in its place.
    // Either is read aloud as the chart's title, with the months' figures
    // (and the message) as its description.
    QWidget* ChartStats;
    QPushButton* btnTorta;
    QPushButton* btnBarre;
    QPushButton* btnStampa;
    QPushButton* btnEsci;
    QAbstractButton* cmdGuida;
    QLabel* panInfo;
    QLabel* lblFile;
    // memGennaio .. memDicembre: the month totals as text.
    std::array<QLabel*, 12> memMesi{};

    // The twelve totals become "0"; then the loader's values, each rounded to
    // a whole number, go into the month labels and become the chart's twelve
    // points. A load that gives nothing leaves the chart without points.
    void loadChart(const MonthlyLoader& loader);

    void btnTortaClick();
    void btnBarreClick();
    void btnStampaClick();
    void btnEsciClick();
    void cmdGuidaClick();

    // nullptr without the chart's library.
    QChart* chart() const;
    bool showsPie() const { return pie_; }
    // The chart as drawn for the print, at a size of its own.
    QImage chartImage() const;

private:
    std::vector<ChartPoint> chartPoints() const;
    void rebuildSeries();
    void describeChart(const std::vector<ChartPoint>& points);

    MonthlyChartTexts texts_;
    std::function<void(QWidget*)> help_;
    std::unique_ptr<ChartPanel> panel_;
    QString unusable_;  // why there is no chart
    std::optional<MonthlyValues> values_;
    bool pie_ = false;
};

}  // namespace qv
