/*
 * Builds the export window's grid from an archive and drives its export. FillExportRows scans the
 * archive with PartedScan, each part filling its own GridRows, and appends the parts to the
 * caller's rows in part order, also after a failure; cells made only of fields are copied straight
 * from the record bytes. ExportWindow::fill reads the path and filter on the GUI thread, runs the
 * scan and sort through BackgroundFill, and hands the rows to the SpreadsheetGridModel. It also
 * records whether the fill failed, which cmdEsportaClick checks before exporting. done cancels
 * anything still running before the dialog closes.
 */
#include "common/ui/lists/ExportWindow.h"

#include "common/ui/window/Guida.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include "common/platform/ProgramFolder.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/search/PartedScan.h"
#include "common/text/TextField.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/lists/ExcelExport.h"
#include "common/ui/window/ArchiveGuard.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/ImageButton.h"
#include "common/ui/window/TabOrder.h"

namespace qv {

namespace {
// Writes the fields' trimmed bytes, joined by one blank, at `out` (room for
// most() bytes) and returns their end.
char* writeFields(const std::vector<GridCell::Field>& fields, const char* record, char* out) {
    for (size_t i = 0; i < fields.size(); ++i) {
        // A blank goes before every field but the first, so n fields give the n - 1 blanks that
        // most() counts.
        if (i > 0) *out++ = ' ';
        // A field of blanks only trims to nothing and adds just its separating blank.
        const QByteArrayView text = TextFieldBytes(record + fields[i].offset, fields[i].width);
        std::memcpy(out, text.data(), size_t(text.size()));
        out += text.size();
    }
    return out;
}
}  // namespace

void GridCell::operator()(const char* record, QByteArray& cell) const {
    if (append_) {
        append_(record, cell);
        return;
    }
    // The cell grows by most() bytes, the fields are written into that room after the bytes
    // already there, and truncate cuts the room back to where the writing ended.
    const qsizetype size = cell.size();
    cell.resize(size + most());
    cell.truncate(writeFields(fields_, record, cell.data() + size) - cell.constData());
}

qsizetype GridCell::most() const {
    // Two fields of widths 30 and 2 give 1 + 30 + 2 = 33 bytes; with no fields n starts at -1 and
    // the max turns it into 0.
    qsizetype n = qsizetype(fields_.size()) - 1;  // the blanks between
    for (const Field& f : fields_) n += f.width;
    return std::max<qsizetype>(n, 0);
}

GridCell FieldCell(const RecordLayout& layout, int field) { return FieldsCell(layout, {field}); }

GridCell FieldsCell(const RecordLayout& layout, std::initializer_list<int> fields) {
    GridCell cell;
    // Each field number is looked up in the layout for its offset and width, and the cell joins
    // the fields in the order listed.
    for (int f : fields) cell.fields_.push_back({layout.offset(f), layout.width(f)});
    return cell;
}

std::function<QString()> InProgramFolder(const QString& fileName) {
    return [fileName] { return programPath(fileName); };
}

SpreadsheetSpec ExportSheetSpec(const ExportWindowConfig& config) {
    SpreadsheetSpec spec{config.fileName, config.sheetName, {}};
    for (const ExportColumn& c : config.columns) {
        // An empty sheet title falls back to the grid title, and a sheet width of 0 or less falls
        // back to the grid width.
        spec.columns.append({c.sheetTitle.isEmpty() ? c.gridTitle : c.sheetTitle,
                             c.sheetWidth > 0 ? c.sheetWidth : c.gridWidth});
    }
    return spec;
}

QStringList ExportGridHeaders(const ExportWindowConfig& config) {
    // Grid column 0 is the row number, so config column i becomes grid column i + 1, the mapping
    // the constructor and sortColumn rely on.
    QStringList headers{QStringLiteral("N.")};
    for (const ExportColumn& c : config.columns) headers << c.gridTitle;
    return headers;
}

qint64 FillExportRows(const ExportWindowConfig& config, const QString& archivePath, const RecordFilter& accepts,
                      GridRows& rows, FillProgress* progress) {
    PartedScan scan(archivePath, *config.layout);
    std::vector<GridRows> parts;
    // One GridRows per part, and the callback writes a record only into its own part's rows. With
    // 1000 records in 3 parts, each part reserves 1000 / 3 + 1 = 334 rows.
    for (int i = 0; i < scan.parts(); ++i) {
        parts.emplace_back(rows.columns());
        // Room for every record of the part: what a filter leaves out is
        // never touched, so it takes no memory.
        parts.back().reserveRows(scan.records() / scan.parts() + 1);
    }
    // Parts are moved into rows in part index order.
    const auto join = [&] {
        for (GridRows& part : parts) rows.append(std::move(part));
    };
    // A row made of fields only is written straight from the record, in
    // room made once for its widest.
    bool fieldsOnly = true;
    // widest adds up most() of every field column, so when every column is made of fields, one
    // room of widest bytes holds any row.
    qsizetype widest = 0;
    for (const ExportColumn& c : config.columns) {
        fieldsOnly = fieldsOnly && c.cell.hasFields();
        if (c.cell.hasFields()) widest += c.cell.most();
    }
    try {
        scan.run(progress, [&](int part, qint64, const char* record) {
            // An empty filter accepts every record.
            if (accepts && !accepts(record)) return;
            GridRows& into = parts[size_t(part)];
            if (fieldsOnly) {
                // The whole row goes into one room of widest bytes, each column's fields right
                // after the previous cell, with the end of each cell and then of the row passed on
                // as written.
                char* out = into.room(widest);
                for (const ExportColumn& c : config.columns) {
                    out = writeFields(c.cell.fields(), record, out);
                    into.endCellAt(out);
                }
                into.endRowAt(out);
                return;
            }
            // Otherwise each column's GridCell appends to the row's text, function cells and field
            // cells alike.
            for (const ExportColumn& c : config.columns) {
                c.cell(record, into.text());
                into.endCell();
            }
            into.endRow();
        });
    } catch (...) {
        // The parts are joined before the exception goes on, so the caller can still sort and show
        // what was read.
        join();
        throw;
    }
    join();
    // This is the archive's record count, not the number of rows the filter kept.
    return scan.records();
}

ExportWindow::ExportWindow(ExportWindowConfig config, QWidget* parent) : QDialog(parent), config_(std::move(config)) {
    TabInReadingOrder(this);
    setObjectName(config_.objectName);
    setWindowTitle(config_.caption);
    resize(1000, 640);
    auto* root = new QVBoxLayout(this);

    auto* commands = new QWidget(this);
    auto* bar = new QHBoxLayout(commands);
    ImageButton* cmdEsporta = GlyphButton(this, QStringLiteral("cmdEsporta"), art::Glyph::Document,
                                          QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    ImageButton* cmdGuida = GlyphButton(this, QStringLiteral("cmdGuida"), art::Glyph::Help, kHintGuida);
    ImageButton* cmdEsci = GlyphButton(this, QStringLiteral("cmdEsci"), art::Glyph::Exit, kHintEsci);
    bar->addWidget(cmdEsporta);
    bar->addWidget(cmdGuida);
    bar->addStretch();
    bar->addWidget(cmdEsci);
    root->addWidget(commands);

    grid_ = new SpreadsheetGridModel(ExportGridHeaders(config_), this);
    QList<int> editable;
    for (size_t i = 0; i < config_.columns.size(); ++i) {
        // Config column i is grid column i + 1, past the row number column.
        if (config_.columns[i].editable) editable << int(i + 1);
    }
    grid_->setEditableColumns(editable);
    grdRecords_ = new QTableView(this);
    grdRecords_->setObjectName(QStringLiteral("grdRecords"));
    grdRecords_->setAccessibleName(config_.gridName);
    grdRecords_->setModel(grid_);
    grdRecords_->setAlternatingRowColors(true);
    // Tab goes on to the buttons; the arrows move from cell to cell.
    grdRecords_->setTabKeyNavigation(false);
    // Editing is switched on only when some column is editable; the model was told which ones.
    grdRecords_->setEditTriggers(editable.isEmpty() ? QAbstractItemView::NoEditTriggers
                                                    : QAbstractItemView::DoubleClicked |
                                                          QAbstractItemView::EditKeyPressed |
                                                          QAbstractItemView::AnyKeyPressed);
    grdRecords_->verticalHeader()->hide();
    grdRecords_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords_->verticalHeader()->setDefaultSectionSize(21);
    grdRecords_->setColumnWidth(0, 60);
    for (size_t i = 0; i < config_.columns.size(); ++i) {
        grdRecords_->setColumnWidth(int(i + 1), config_.columns[i].gridWidth);
    }
    // body_ stacks the grid with any cover panel given to setCover.
    body_ = new QStackedWidget(this);
    body_->addWidget(grdRecords_);
    root->addWidget(body_, 1);

    auto* status = new QHBoxLayout;
    auto* panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("prgGriglia"));
    progress_->setAccessibleName(QStringLiteral("Avanzamento"));
    status->addWidget(panInfo, 1);
    status->addWidget(progress_);
    root->addLayout(status);
    installStatusHints(this, panInfo, {this, commands});
    // This one BackgroundFill drives the progress bar for both the fill and the export, so done's
    // cancel reaches either.
    background_ = new BackgroundFill(this, progress_);

    connect(cmdEsporta, &QAbstractButton::clicked, this, &ExportWindow::cmdEsportaClick);
    connect(cmdGuida, &QAbstractButton::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(cmdEsci, &QAbstractButton::clicked, this, &QDialog::reject);
}

qint64 ExportWindow::fill() {
    // What the fill needs from the window and its card, read here.
    const QString path = config_.archivePath();
    // rowFilter is asked once per fill, here on the GUI thread, since it may read the window's
    // widgets.
    const RecordFilter accepts = config_.rowFilter ? config_.rowFilter() : RecordFilter();
    GridRows rows(int(config_.columns.size()));
    std::vector<quint32> order;
    // records stays -1 when FillExportRows throws before returning.
    qint64 records = -1;
    const FillOutcome outcome = background_->run([&](FillProgress& progress) {
        // Sorted there too. A failed fill keeps what it read, sorted like any
        // fill's: the message says why the rows stop there.
        const auto sort = [&] {
            // sortColumn counts grid columns from 1 while rows hold no number column: sortColumn 1
            // orders by rows column 0, the first ExportColumn.
            if (config_.sortColumn > 0) order = GridRowOrder(rows, config_.sortColumn - 1);
        };
        try {
            records = FillExportRows(config_, path, accepts, rows, &progress);
        } catch (const FillCancelled&) {
            throw;
        } catch (...) {
            sort();
            throw;
        }
        sort();
    });
    // A cancelled fill is never marked failed, even if it also carries an error.
    fillFailed_ = !outcome.cancelled && outcome.error;
    if (outcome.cancelled) return -1;
    // A throw after 500 rows leaves records at -1 but 500 rows, which are still shown and then
    // followed by the message; only -1 with no rows at all keeps the grid as it was.
    const bool unread = records < 0 && rows.rows() == 0;  // the archive could not be read at all
    if (!unread) grid_->setRows(std::move(rows), std::move(order));
    // The rows are set first, so they are on screen when the outcome's stored error is reported in
    // the config's failureBox kind.
    guardArchive(this, config_.failureBox, [&] { outcome.rethrow(); });
    return unread ? -1 : records;
}

void ExportWindow::cmdEsportaClick() {
    // A grid cut short by a failed read is not the archive: the earlier
    // spreadsheet stays as it was.
    if (fillFailed_) {
        dialogs().message(this, config_.failureBox, kArchiveAccessMessage);
        return;
    }
    // A cell being typed in counts: its editor hands the text over as it loses the focus.
    if (QWidget* focused = focusWidget(); focused && grdRecords_->isAncestorOf(focused)) grdRecords_->setFocus();
    // The export uses the window's BackgroundFill, so closing the window stops it through done.
    ExportGridToExcel(this, ExportSheetSpec(config_), *grid_, background_);
}

void ExportWindow::cmdGuidaClick() {
    if (config_.showHelp) {
        config_.showHelp(this, config_.help);
    } else {
        showHelp(this, config_.help);
    }
}

void ExportWindow::done(int result) {
    // Cancelling before QDialog::done stops a fill or export still running before the dialog
    // closes.
    background_->cancel();
    QDialog::done(result);
}

void ExportWindow::setCover(QWidget* panel) {
    // Each call adds the panel to the stack and shows it in the grid's place.
    body_->addWidget(panel);
    body_->setCurrentWidget(panel);
}

void ExportWindow::showGrid() { body_->setCurrentWidget(grdRecords_); }

void OpenExportWindow(ExportWindow& window) {
    ExecAfterFill(window, [&window] { window.fill(); });
}

}  // namespace qv
