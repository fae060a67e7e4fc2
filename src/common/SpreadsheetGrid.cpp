#include "common/SpreadsheetGrid.h"

namespace qv {

SpreadsheetGridModel::SpreadsheetGridModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(headers), stored_(int(std::max<qsizetype>(0, headers.size() - 1))) {
    starts_.push_back(0);
}

void SpreadsheetGridModel::startFill(qsizetype expectedRows) {
    beginResetModel();
    text_.clear();
    starts_.clear();
    starts_.reserve(size_t(expectedRows) * size_t(stored_) + 1);
    starts_.push_back(0);
    rows_ = 0;
}

void SpreadsheetGridModel::appendRow(const QStringList& cells) {
    for (int c = 0; c < stored_; ++c) {
        if (c < cells.size()) text_ += cells[c].toUtf8();
        starts_.push_back(quint32(text_.size()));
    }
    ++rows_;
}

void SpreadsheetGridModel::finishFill() {
    text_.squeeze();
    endResetModel();
}

QString SpreadsheetGridModel::cell(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column > stored_) return {};
    if (column == 0) return QString::number(row + 1);
    const size_t i = size_t(row) * size_t(stored_) + size_t(column - 1);
    return QString::fromUtf8(text_.constData() + starts_[i], qsizetype(starts_[i + 1] - starts_[i]));
}

int SpreadsheetGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int SpreadsheetGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(headers_.size());
}

QVariant SpreadsheetGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return cell(index.row(), index.column());
}

QVariant SpreadsheetGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return section >= 0 && section < headers_.size() ? headers_[section] : QVariant();
    return {};
}

}  // namespace qv
