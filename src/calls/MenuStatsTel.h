#pragma once
// The year menu of the monthly call chart: a year of four digits opens the
// chart of that year's calls over the menu.
#include "common/ui/card/YearMenu.h"

namespace qv {

class TfrmMenuStatsTel : public YearMenuWindow {
    Q_OBJECT
public:
    explicit TfrmMenuStatsTel(QWidget* parent = nullptr);
    ~TfrmMenuStatsTel() override;

    // Opens the chart of the year: the menu's lblFile, then a fresh chart
    // window, loaded, run modally and freed.
    void openChart(const QString& year);
};

extern TfrmMenuStatsTel* frmMenuStatsTel;

}  // namespace qv
