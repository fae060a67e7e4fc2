/*
 * Serves the held ResultLines to a list view: setLines replaces them in one reset, and a row's
 * text is asked of the lines only when it is drawn or read aloud.
 */
#include "common/ui/lists/ResultListModel.h"

namespace qv {

void ResultListModel::setLines(ResultLines lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= lines_.size()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return lines_.line(size_t(index.row()));
    case Qt::SizeHintRole:
        return itemSize_.isValid() ? QVariant(itemSize_) : QVariant();
    default:
        return {};
    }
}

}  // namespace qv
