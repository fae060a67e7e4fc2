#pragma once
// The staff archive export: a grid of every operator and agent in file order
// and the command that writes it to "Personale_Interno.xls"; a column table
// over the shared export window.
#include "common/platform/HelpTopic.h"
#include "common/ui/lists/ExportWindow.h"

namespace qv {

// "Dipendenti.pro", 25 columns under the grid's own titles (the sheet takes
// them too, with its own widths), "Personale_Interno.xls", sheet
// "Personale Interno".
ExportWindowConfig StaffExportConfig();
const HelpTopic& ExpIstruttoriHelpTopic();

class TfrmExpIstruttori : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpIstruttori(QWidget* parent = nullptr);
};

// The card's export command: a fresh window, shown at once, filled, run modally, freed.
void OpenStaffExport(QWidget* parent);

}  // namespace qv
