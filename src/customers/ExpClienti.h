#pragma once
// The customer archive export: a grid of every customer in file order and the
// command that writes it to "Clienti.xls" for a spreadsheet program.
#include <QDialog>

#include "common/HelpTopic.h"
#include "common/Spreadsheet.h"

class QLabel;
class QTableView;

namespace qv {

class SpreadsheetGridModel;

// "Clienti.xls", sheet "Riepilogo Clienti", 25 columns: the grid's columns 1
// to 25 under the export's own headers and widths.
const SpreadsheetSpec& CustomerExportSpec();
// The grid's on-screen headers, "N." first.
const QStringList& CustomerGridHeaders();
const HelpTopic& ExpClientiHelpTopic();

// Reads "Clienti.pro" into the grid, one row per record in file order. A
// failure stops the reading silently: the grid keeps the rows read, no more.
void FillCustomerGrid(SpreadsheetGridModel& grid);

class TfrmExpClienti : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget* parent = nullptr);

    // The opener calls it before each showing.
    void fill();
    SpreadsheetGridModel& grid() { return *grid_; }

    void cmdEsportaClick();
    void cmdGuidaClick();

private:
    SpreadsheetGridModel* grid_ = nullptr;
    QTableView* grdRecords_ = nullptr;
};

// The card's export command: a fresh window, filled, shown modally, freed.
void OpenCustomerExport(QWidget* parent);

}  // namespace qv
