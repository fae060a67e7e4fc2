#pragma once
// The grid model of the export windows: text cells of a whole archive, shown
// by a QTableView and exported by ExportGridToExcel. Column 0 is the row
// number "N.", computed, never stored. The cells are kept as their
// Windows-1252 bytes in one block (as the record files hold them), with
// 64-bit row offsets, so a million records take far less memory than the
// archive and the export writes the bytes without converting them again.
#include <QAbstractTableModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QStringList>

#include <vector>

namespace qv {

// Rows as a fill builds them, off the GUI thread: plain data, no Qt object.
// The rows are held in blocks, one per part of a parted scan: joining the
// parts moves their blocks and copies no text.
class GridRows {
public:
    explicit GridRows(int columns = 0) : columns_(columns), blocks_(1) {}
    int columns() const { return columns_; }
    qsizetype rows() const { return rows_; }

    // A row is built cell by cell: append a cell's bytes, then endCell();
    // endRow() after the last cell (missing cells are empty).
    QByteArray& text() { return blocks_.back().text; }
    void endCell() {
        Block& b = blocks_.back();
        b.cellEnds.push_back(quint32(quint64(b.text.size()) - b.rowStarts.back()));
    }
    void endRow();
    // Or written straight into the text: room(most) gives where at most
    // `most` bytes of the row go; endCellAt(end) ends a cell where its bytes
    // end, and endRowAt(end) the row after its last cell.
    char* room(qsizetype most);
    void endCellAt(const char* end) {
        Block& b = blocks_.back();
        b.cellEnds.push_back(quint32(quint64(end - b.text.constData()) - b.rowStarts.back()));
    }
    void endRowAt(const char* end);
    // A whole row of texts (converted to Windows-1252, "?" for what it lacks).
    void appendRow(const QStringList& cells);
    void reserveRows(qsizetype rows);
    // Adds another part's rows after these (the parts of a parted scan).
    void append(GridRows&& other);
    // Gives back the room the text no longer needs.
    void squeeze();

    QByteArrayView cell(qsizetype row, int column) const;  // column from 0 = the grid's column 1

private:
    struct Block {
        qsizetype firstRow = 0;
        QByteArray text;
        std::vector<quint64> rowStarts{0};  // start of each row, then the end of the last
        std::vector<quint32> cellEnds;      // end of each cell, counted from its row's start
    };
    const Block& blockOf(qsizetype row) const;

    int columns_;
    qsizetype rows_ = 0;
    std::vector<Block> blocks_;  // never empty; rows are added to the last
};

// The order that sorts the rows by the text of one stored column (from 0),
// stable, comparing the Windows-1252 bytes with a-z folded, as list lines are
// sorted. Plain data: a fill computes it on its worker.
std::vector<quint32> GridRowOrder(const GridRows& rows, int column);

class SpreadsheetGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // headers: the on-screen headers, the first one of the row-number column.
    explicit SpreadsheetGridModel(const QStringList& headers, QObject* parent = nullptr);

    // Shows the rows at once, in their order or in `order` (GridRowOrder),
    // each numbered from 1 by its place in `rows`; earlier edits go.
    void setRows(GridRows rows, std::vector<quint32> order = {});
    // Filling on the GUI thread: startFill empties the grid; rows appended
    // until finishFill are shown when it is called. Each row gives the cells
    // of columns 1 onward (missing cells are empty, extra ones ignored).
    void startFill(qsizetype expectedRows = 0);
    void appendRow(const QStringList& cells);
    void finishFill();

    // Columns (from 1) whose cells the user may change on screen; a change
    // reaches the export, never the archive.
    void setEditableColumns(const QList<int>& columns) { editable_ = columns; }
    // Reorders the rows by the text of a column (from 1), stable, comparing
    // the Windows-1252 bytes with a-z folded; each row keeps its number.
    void sortByColumn(int column);

    QString cell(int row, int column) const;
    // The cell's Windows-1252 bytes (an edited cell: converted into scratch).
    // Safe from a worker thread while the grid does not change.
    QByteArrayView cellBytes(int row, int column, QByteArray& scratch) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    qsizetype stored(int row) const { return order_.empty() ? row : qsizetype(order_[size_t(row)]); }
    static quint64 editKey(qsizetype storedRow, int column) { return quint64(storedRow) << 16 | quint64(column); }

    QStringList headers_;
    GridRows rows_;
    GridRows pending_;               // startFill .. finishFill
    std::vector<quint32> order_;     // after a sort: the stored row shown at each place
    QHash<quint64, QString> edits_;  // cells changed on screen
    QList<int> editable_;
};

}  // namespace qv
