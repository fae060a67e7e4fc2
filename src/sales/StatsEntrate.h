#pragma once
// The monthly revenue chart: the amounts of one year's sales month by month,
// rounded to the euro, as bars or as a pie, and its print. Opened by the
// chart's year menu.
#include <QString>

#include "common/search/MonthlyTotals.h"
#include "common/ui/media/MonthlyChart.h"

namespace qv {

// How many sales of the year the chart left out because their amount is not
// a number.
QString SkippedSalesMessage(qint64 skipped);

// What one sale adds to the chart: its amount, nothing when that is not a number.
std::optional<double> SaleRevenue(const char* record);

// The amounts of the sales of `year` in the file at `path`, month by month. A
// sale whose amount is not a number is left out and, after the load, a
// warning on parent says how many were; a file that cannot be opened or read
// to its end shows the archive-access message, the months summed until then
// staying.
MonthlyValues SumRevenueByMonth(QWidget* parent, const QString& path, const QString& year);

class TfrmStatsEntrate : public MonthlyChartWindow {
    Q_OBJECT
public:
    explicit TfrmStatsEntrate(QWidget* parent = nullptr);
};

}  // namespace qv
