// The chart panel's library, loaded with the first chart window.
#include "common/ui/media/ChartPanel.h"

namespace qv {

MadeChartPanel MakeChartPanel(const ChartLook& look, QWidget* parent) {
    // Kept once loaded: the panels' objects live in the library. A failed
    // load is tried again by the next window.
    static ChartPanelMaker make = nullptr;
    LibraryState state = LibraryState::Loaded;
    if (!make) {
        const ProgramLibrary library = LoadProgramLibrary(kChartViewLibrary, kChartViewMaker);
        make = reinterpret_cast<ChartPanelMaker>(library.entry);
        state = library.state;
    }
    return {std::unique_ptr<ChartPanel>(make ? make(look, parent) : nullptr), state};
}

}  // namespace qv
