#pragma once
// The year menu of the monthly revenue chart: the main menu's revenue tile
// opens it; a year of four digits opens the chart of that year's sales over
// the menu.
#include "common/ui/card/YearMenu.h"

namespace qv {

class TfrmMenuStats : public YearMenuWindow {
    Q_OBJECT
public:
    explicit TfrmMenuStats(QWidget* parent = nullptr);
    ~TfrmMenuStats() override;

    // Opens the chart of the year: the menu's lblFile, then a fresh chart
    // window, loaded, run modally and freed.
    void openChart(const QString& year);
};

extern TfrmMenuStats* frmMenuStats;

}  // namespace qv
