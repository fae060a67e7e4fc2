#pragma once
// The export window shared by every archive, listing and deadline grid: a
// grid of records (one row each, "N." first), the export command that writes
// it to a spreadsheet file in the program folder, help and exit, and the
// status line with the commands' hints. Each export window is a column table
// over this window:
//
//     ExportWindowConfig c;
//     c.caption = QStringLiteral(" Esporta archivio ...");
//     c.objectName = QStringLiteral("frmExp...");
//     c.layout = &kLayout;
//     c.archivePath = InProgramFolder("File.pro");  // or read the card's file label
//     c.columns = {{"Cognome e nome", 250, FieldCell(kLayout, Cliente)},
//                  {"Comune / Stato estero di nascita", 250, FieldsCell(kLayout, {ComuneNasc, ProvNasc}),
//                   "Comune di nascita"},   // sheet title where it differs
//                  {"Scadenza", 160, FieldCell(kLayout, ScadeCarta), {}, 150}};  // sheet width where it differs
//     c.fileName = QStringLiteral("File.xls"); c.sheetName = ...; c.help = ...;
//
// Optional: rowFilter (which records become rows: a listing by day, month or
// year), sortColumn (rows ordered by one column, each keeping its number),
// editable columns (changes reach the export only), failureBox (the box of
// the archive-access message), and, for the listings with a selection step,
// a cover panel over the grid until the first fill.
//
// The grid is filled off the GUI thread (BackgroundFill): the window paints
// and shows progress meanwhile, and fill() returns once the rows are shown.
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "common/platform/HelpTopic.h"
#include "common/records/RecordLayout.h"
#include "common/reports/Spreadsheet.h"
#include "common/search/Search.h"
#include "common/ui/window/Dialogs.h"

class QProgressBar;
class QStackedWidget;
class QTableView;

namespace qv {

class BackgroundFill;
class GridRows;
class SpreadsheetGridModel;

// Appends one cell's Windows-1252 bytes for a record. Runs on the fill's
// worker threads: pure functions of the record only. Either any function of
// the record, or fields' texts (FieldCell, FieldsCell), which a fill copies
// straight from the record: that matters for a register of a million records.
class GridCell {
public:
    GridCell() = default;
    template <typename Fn>
        requires std::is_invocable_r_v<void, const Fn&, const char*, QByteArray&>
    GridCell(Fn fn) : append_(std::move(fn)) {}

    void operator()(const char* record, QByteArray& cell) const;
    explicit operator bool() const { return bool(append_) || !fields_.empty(); }

    // The fields' bytes, for the cells made of fields only.
    struct Field {
        int offset;
        int width;
    };
    bool hasFields() const { return !fields_.empty(); }
    const std::vector<Field>& fields() const { return fields_; }
    // The most bytes the cell can take (fields only).
    qsizetype most() const;

private:
    friend GridCell FieldsCell(const RecordLayout& layout, std::initializer_list<int> fields);
    std::function<void(const char* record, QByteArray& cell)> append_;
    std::vector<Field> fields_;
};
// The field's text, trimmed (as LoadTextField gives it).
GridCell FieldCell(const RecordLayout& layout, int field);
// The fields' texts, each trimmed, joined by one blank: a town with no
// province shows as the town and a blank.
GridCell FieldsCell(const RecordLayout& layout, std::initializer_list<int> fields);

struct ExportColumn {
    QString gridTitle;
    int gridWidth = 0;
    GridCell cell;
    QString sheetTitle;     // empty: the grid title
    int sheetWidth = 0;     // 0: the grid width
    bool editable = false;  // the user may change its cells on screen; the export writes the change
};


struct ExportWindowConfig {
    QString caption;     // window title
    QString objectName;  // e.g. "frmExpClienti"
    QString gridName;    // the grid's accessible name
    const RecordLayout* layout = nullptr;
    // The archive, asked for when the grid is filled (a register's window
    // reads its card's file label then).
    std::function<QString()> archivePath;
    std::vector<ExportColumn> columns;  // the grid's columns 1 onward, all exported
    QString fileName;                   // the spreadsheet file, in the program folder
    QString sheetName;
    HelpTopic help;
    // How help is shown; empty: the help viewer (tests put a double here).
    std::function<void(QWidget* parent, const HelpTopic& topic)> showHelp;
    // Asked on the GUI thread when the fill starts (it may read the window's
    // selection or the card); empty, or an empty result: every record.
    std::function<RecordFilter()> rowFilter;
    int sortColumn = 0;  // 0: file order; else the grid column (from 1) the rows are sorted by
    // A file that cannot be opened or read to the end: the archive-access
    // message in a box of this kind, the rows read kept and sorted as a whole
    // fill's would be. The export then refuses with the same message: a cut
    // grid must not replace the last good spreadsheet.
    MessageKind failureBox = MessageKind::Plain;
};

// archivePath for a file of the program folder.
std::function<QString()> InProgramFolder(const QString& fileName);
// The sheet's file, name and header cells of a configuration.
SpreadsheetSpec ExportSheetSpec(const ExportWindowConfig& config);
// The grid's headers, "N." first.
QStringList ExportGridHeaders(const ExportWindowConfig& config);

// Reads the archive into rows (on a worker; progress may be null) and returns
// the number of records it holds. A failure throws with the rows read so far
// left in `rows`. Large archives are read by several threads (PartedScan):
// the cells and the filter must be pure functions of the record.
qint64 FillExportRows(const ExportWindowConfig& config, const QString& archivePath, const RecordFilter& accepts,
                      GridRows& rows, FillProgress* progress = nullptr);

class ExportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ExportWindow(ExportWindowConfig config, QWidget* parent = nullptr);

    // Fills the grid from the archive (and sorts it) and returns once it is
    // shown. A failure stops, keeping the rows read, and says so (failureBox).
    // Returns the number of records in the archive, or -1 when the window was
    // closed meanwhile or the archive could not be read at all.
    qint64 fill();
    // True when the last fill stopped on a failure of the archive (not on the
    // window closing): the grid is not the archive, and is not exported.
    bool fillFailed() const { return fillFailed_; }

    SpreadsheetGridModel& grid() { return *grid_; }
    const ExportWindowConfig& config() const { return config_; }

    void cmdEsportaClick();
    void cmdGuidaClick();

    void done(int result) override;

protected:
    // A panel shown in the grid's place until the grid is shown (the
    // listings' selection step); showGrid() uncovers it.
    void setCover(QWidget* panel);
    void showGrid();
    QTableView* gridView() const { return grdRecords_; }

private:
    ExportWindowConfig config_;
    SpreadsheetGridModel* grid_ = nullptr;
    QTableView* grdRecords_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QProgressBar* progress_ = nullptr;
    BackgroundFill* background_ = nullptr;
    bool fillFailed_ = false;
};

// The opener's call: the window appears at once, fills, and runs modally.
void OpenExportWindow(ExportWindow& window);

}  // namespace qv
