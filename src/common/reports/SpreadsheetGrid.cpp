/*
 * Keeps the grid's cells as Windows-1252 bytes and serves them to the view and the export.
 * GridRows appends rows cell by cell to its last block and records each row's start and each
 * cell's end; the parts of a fill are joined by moving whole blocks. SpreadsheetGridModel shows
 * one GridRows while filling another, maps each shown row to a stored row through order_ after a
 * sort, and keeps screen edits apart, keyed by stored row.
 */
#include "common/reports/SpreadsheetGrid.h"

#include <algorithm>
#include <functional>

#include "common/search/ResultLines.h"
#include "common/text/Win1252.h"

namespace qv {

void GridRows::endRow() {
    Block& b = blocks_.back();
    // rowStarts holds one entry more than the block's finished rows, so want counts every cell up
    // to and including this row. With 3 columns, 2 finished rows and 2 cells ended, want is 9 and
    // one empty cell is added; extra cells are cut off by the resize.
    const size_t want = b.rowStarts.size() * size_t(columns_);
    while (b.cellEnds.size() < want) endCell();
    b.cellEnds.resize(want);
    b.rowStarts.push_back(quint64(b.text.size()));
    ++rows_;
}

char* GridRows::room(qsizetype most) {
    QByteArray& text = blocks_.back().text;
    const qsizetype size = text.size();
    // Growing by half at least, so that a row costs no copy on average.
    if (text.capacity() < size + most) text.reserve(std::max(size + most, text.capacity() * 3 / 2));
    // The bytes past what the caller writes stay only until endRowAt truncates the text where the
    // row really ends.
    text.resize(size + most);
    return text.data() + size;
}

void GridRows::endRowAt(const char* end) {
    QByteArray& text = blocks_.back().text;
    text.truncate(end - text.constData());
    endRow();
}

void GridRows::appendRow(const QStringList& cells) {
    for (int c = 0; c < columns_; ++c) {
        if (c < cells.size()) text() += EncodeWin1252(cells[c]);
        endCell();
    }
    endRow();
}

void GridRows::reserveRows(qsizetype rows) {
    Block& b = blocks_.back();
    b.rowStarts.reserve(b.rowStarts.size() + size_t(rows));
    b.cellEnds.reserve(b.cellEnds.size() + size_t(rows) * size_t(columns_));
}

void GridRows::append(GridRows&& other) {
    if (other.rows_ > 0) {
        // A grid with no rows drops its empty first block, so the first kept block holds row 0.
        if (rows_ == 0) blocks_.clear();
        for (Block& b : other.blocks_) {
            if (b.rowStarts.size() == 1) continue;  // no row
            // firstRow is renumbered to where the block's rows land, which is what blockOf
            // searches by.
            b.firstRow = rows_;
            rows_ += qsizetype(b.rowStarts.size()) - 1;
            blocks_.push_back(std::move(b));
        }
    }
    other = GridRows(columns_);
}

void GridRows::squeeze() {
    for (Block& b : blocks_) b.text.squeeze();
}

const GridRows::Block& GridRows::blockOf(qsizetype row) const {
    if (blocks_.size() == 1) return blocks_.front();
    // The last block that starts at or before the row.
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), row,
                                        [](qsizetype r, const Block& b) { return r < b.firstRow; });
    // With blocks starting at rows 0, 100 and 250, row 120 stops upper_bound at the block of 250,
    // and the block before it holds the row.
    return *(after - 1);
}

QByteArrayView GridRows::cell(qsizetype row, int column) const {
    const Block& b = blockOf(row);
    const qsizetype local = row - b.firstRow;
    const size_t i = size_t(local) * size_t(columns_) + size_t(column);
    const quint64 base = b.rowStarts[size_t(local)];
    // With cells "ab", "" and "cde", cellEnds is 2, 2, 5, and column 2 spans bytes 2 to 5 of the
    // row.
    const quint64 begin = base + (column == 0 ? 0 : b.cellEnds[i - 1]);
    const quint64 end = base + b.cellEnds[i];
    return QByteArrayView(b.text.constData() + begin, qsizetype(end - begin));
}

// The row-number column is not stored, so the stored width is one less than the headers, never
// below zero.
SpreadsheetGridModel::SpreadsheetGridModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent),
      headers_(headers),
      rows_(int(std::max<qsizetype>(0, headers.size() - 1))),
      pending_(rows_.columns()) {}

namespace {
// The cells one after another, folded as list lines are, sorted the same way.
std::vector<quint32> foldedOrder(qsizetype n, const std::function<QByteArrayView(qsizetype row)>& cell) {
    QByteArray folded;
    std::vector<quint64> starts{0};
    starts.reserve(size_t(n) + 1);
    for (qsizetype r = 0; r < n; ++r) {
        // Only a to z are upper-cased; every other byte, including accented letters, compares as
        // it is.
        for (char c : cell(r)) folded.append(c >= 'a' && c <= 'z' ? char(c - 32) : c);
        starts.push_back(quint64(folded.size()));
    }
    return FoldedOrder(folded, starts);
}
}  // namespace

std::vector<quint32> GridRowOrder(const GridRows& rows, int column) {
    return foldedOrder(rows.rows(), [&](qsizetype r) { return rows.cell(r, column); });
}

void SpreadsheetGridModel::setRows(GridRows rows, std::vector<quint32> order) {
    beginResetModel();
    rows_ = std::move(rows);
    rows_.squeeze();
    order_ = std::move(order);
    // Edits are keyed by stored row, which would point into the old rows.
    edits_.clear();
    endResetModel();
}

void SpreadsheetGridModel::startFill(qsizetype expectedRows) {
    pending_ = GridRows(rows_.columns());
    pending_.reserveRows(expectedRows);
}

void SpreadsheetGridModel::appendRow(const QStringList& cells) { pending_.appendRow(cells); }

// exchange leaves pending_ empty for the next fill; with no order given, rows show in fill order.
void SpreadsheetGridModel::finishFill() { setRows(std::exchange(pending_, GridRows(rows_.columns()))); }

void SpreadsheetGridModel::sortByColumn(int column) {
    if (column < 1 || column > rows_.columns()) return;
    QByteArray scratch;
    std::vector<quint32> order =
        foldedOrder(rows_.rows(), [&](qsizetype r) { return cellBytes(int(r), column, scratch); });
    beginResetModel();
    if (!order_.empty()) {
        // Shown positions become stored rows: with order_ 2,0,1 and a sort giving 1,2,0, the new
        // order is 0,1,2.
        for (quint32& o : order) o = order_[o];
    }
    order_ = std::move(order);
    endResetModel();
}

QByteArrayView SpreadsheetGridModel::cellBytes(int row, int column, QByteArray& scratch) const {
    const qsizetype s = stored(row);
    if (!edits_.isEmpty()) {
        const auto edit = edits_.constFind(editKey(s, column));
        if (edit != edits_.constEnd()) {
            // The view is valid only while scratch is left as it is.
            scratch = EncodeWin1252(*edit);
            return scratch;
        }
    }
    return rows_.cell(s, column - 1);
}

QString SpreadsheetGridModel::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column > rows_.columns()) return {};
    // Numbered by stored place, which is how a row keeps its number after a sort.
    if (column == 0) return QString::number(stored(row) + 1);
    QByteArray scratch;
    const QByteArrayView bytes = cellBytes(row, column, scratch);
    return DecodeWin1252(bytes.data(), bytes.size());
}

int SpreadsheetGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.rows());
}

int SpreadsheetGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(headers_.size());
}

QVariant SpreadsheetGridModel::data(const QModelIndex& index, int role) const {
    // EditRole gives the same text, so an editor opens with the cell as shown.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return cell(index.row(), index.column());
}

bool SpreadsheetGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    // Keyed by stored row, so the edit follows its row through later sorts.
    edits_.insert(editKey(stored(index.row()), index.column()), value.toString());
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags SpreadsheetGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && editable_.contains(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

QVariant SpreadsheetGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return section >= 0 && section < headers_.size() ? headers_[section] : QVariant();
    return {};
}

}  // namespace qv
