#pragma once
// The customer archive export: a grid of every customer in file order and the
// command that writes it to "Clienti.xls" for a spreadsheet program; a column
// table over the shared export window.
#include "common/platform/HelpTopic.h"
#include "common/reports/Spreadsheet.h"
#include "common/ui/lists/ExportWindow.h"

namespace qv {

// The window's configuration: "Clienti.pro", 25 columns, "Clienti.xls".
ExportWindowConfig CustomerExportConfig();
// "Clienti.xls", sheet "Riepilogo Clienti", 25 columns: the grid's columns 1
// to 25 under the export's own headers and widths.
const SpreadsheetSpec& CustomerExportSpec();
const HelpTopic& ExpClientiHelpTopic();

class TfrmExpClienti : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget* parent = nullptr);
};

// The card's export command: a fresh window, shown at once, filled, run modally, freed.
void OpenCustomerExport(QWidget* parent);

}  // namespace qv
