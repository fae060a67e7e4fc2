/*
 * Keeps a grid of text cells as Windows-1252 bytes in one block and serves them to a Qt table
 * view. GridRows appends cell bytes to text_, with absolute row starts in rowStarts_ and cell ends
 * relative to their row start in cellEnds_. SpreadsheetGridModel fills a pending GridRows between
 * startFill and finishFill and swaps it in with setRows. order_ maps a shown row to a stored row,
 * and edits_ overrides cells keyed by stored row and column.
 */
#include "common/SpreadsheetGrid.h"

#include <functional>

#include "common/ResultLines.h"
#include "common/Win1252.h"

namespace qv {

void GridRows::endRow() {
    // Pads the row to columns_ cells with endCell and drops any excess, so cell() can index
    // cellEnds_ as row * columns_ + column; then the text end becomes the next row's start.
    const size_t want = (rowStarts_.size()) * size_t(columns_);
    while (cellEnds_.size() < want) endCell();
    cellEnds_.resize(want);
    rowStarts_.push_back(quint64(text_.size()));
}

void GridRows::appendRow(const QStringList& cells) {
    for (int c = 0; c < columns_; ++c) {
        if (c < cells.size()) text_ += EncodeWin1252(cells[c]);
        endCell();
    }
    endRow();
}

void GridRows::reserveRows(qsizetype rows) {
    rowStarts_.reserve(size_t(rows) + 1);
    cellEnds_.reserve(size_t(rows) * size_t(columns_));
}

void GridRows::append(GridRows&& other) {
    // Moving the whole block avoids copying; other is then reset to an empty grid of the same
    // width.
    if (rows() == 0) {
        *this = std::move(other);
        other = GridRows(columns_);
        return;
    }
    const quint64 base = quint64(text_.size());
    text_.append(other.text_);
    // Only row starts are absolute and must be shifted by base; cell ends are relative to their
    // row and are copied unchanged.
    for (size_t i = 1; i < other.rowStarts_.size(); ++i) rowStarts_.push_back(base + other.rowStarts_[i]);
    cellEnds_.insert(cellEnds_.end(), other.cellEnds_.begin(), other.cellEnds_.end());
    other = GridRows(columns_);
}

QByteArrayView GridRows::cell(qsizetype row, int column) const {
    const size_t i = size_t(row) * size_t(columns_) + size_t(column);
    const quint64 base = rowStarts_[size_t(row)];
    // Example: two columns holding "AB" and "C" give cellEnds_ 2 and 3, so column 1 spans base + 2
    // to base + 3, while column 0 starts at base itself.
    const quint64 begin = base + (column == 0 ? 0 : cellEnds_[i - 1]);
    const quint64 end = base + cellEnds_[i];
    return QByteArrayView(text_.constData() + begin, qsizetype(end - begin));
}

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
    // Drops the capacity reserved during the fill.
    rows_.text_.squeeze();
    order_ = std::move(order);
    // Edits are cleared because their keys name stored rows of the old data.
    edits_.clear();
    endResetModel();
}

void SpreadsheetGridModel::startFill(qsizetype expectedRows) {
    pending_ = GridRows(rows_.columns());
    pending_.reserveRows(expectedRows);
}

void SpreadsheetGridModel::appendRow(const QStringList& cells) { pending_.appendRow(cells); }

void SpreadsheetGridModel::finishFill() { setRows(std::exchange(pending_, GridRows(rows_.columns()))); }

void SpreadsheetGridModel::sortByColumn(int column) {
    // Column 0 is the computed row number and is not sorted.
    if (column < 1 || column > rows_.columns()) return;
    QByteArray scratch;
    std::vector<quint32> order =
        foldedOrder(rows_.rows(), [&](qsizetype r) { return cellBytes(int(r), column, scratch); });
    beginResetModel();
    if (!order_.empty()) {
        // The new order indexes shown rows, since cellBytes maps each one through stored().
        // Composing with order_ turns it into stored rows: order_ {2, 0, 1} and new {1, 2, 0} give
        // {0, 1, 2}.
        for (quint32& o : order) o = order_[o];
    }
    order_ = std::move(order);
    endResetModel();
}

QByteArrayView SpreadsheetGridModel::cellBytes(int row, int column, QByteArray& scratch) const {
    const qsizetype s = stored(row);
    // An edit wins over the stored bytes; it is encoded into scratch, so the returned view is
    // valid only while scratch stays unchanged.
    if (!edits_.isEmpty()) {
        const auto edit = edits_.constFind(editKey(s, column));
        if (edit != edits_.constEnd()) {
            scratch = EncodeWin1252(*edit);
            return scratch;
        }
    }
    // Stored cells omit the row-number column, hence column - 1.
    return rows_.cell(s, column - 1);
}

QString SpreadsheetGridModel::cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column > rows_.columns()) return {};
    // The number follows the stored row, so it stays with its record after a sort.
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
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return cell(index.row(), index.column());
}

bool SpreadsheetGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    // Keyed by stored row, so the edit stays with its record when the view is re-sorted.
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
