#pragma once
// The monthly call chart: how many calls of one year each month holds, as
// bars or as a pie, and its print. Opened by the chart's year menu.
#include <QString>

#include "common/platform/HelpTopic.h"
#include "common/search/MonthlyTotals.h"
#include "common/ui/media/MonthlyChart.h"

namespace qv {

const HelpTopic& CallsChartHelpTopic();

// The calls of `year` in the file at `path`, month by month. A file that
// cannot be opened or read to its end shows the archive-access message on
// parent; the months counted until then stay.
MonthlyValues CountCallsByMonth(QWidget* parent, const QString& path, const QString& year);

class TfrmStatsTelefonate : public MonthlyChartWindow {
    Q_OBJECT
public:
    explicit TfrmStatsTelefonate(QWidget* parent = nullptr);
};

}  // namespace qv
