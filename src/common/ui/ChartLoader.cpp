// The chart panel's library, loaded with the first chart window.
#include <QCoreApplication>
#include <QLibrary>

#include "common/ui/ChartPanel.h"

namespace qv {

std::unique_ptr<ChartPanel> MakeChartPanel(const ChartLook& look, QWidget* parent) {
    // Never unloaded: the panels' objects live in it. A failed load is tried
    // again by the next window.
    static ChartPanelMaker make = nullptr;
    if (!make) {
        QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QLatin1String(kChartViewLibrary));
        make = reinterpret_cast<ChartPanelMaker>(library.resolve(kChartViewMaker));
    }
    return std::unique_ptr<ChartPanel>(make ? make(look, parent) : nullptr);
}

}  // namespace qv
