#pragma once
// The list model of the result panel: the lines are held once, in the
// compact ResultLines, and a line becomes text only when the view draws it.
#include <QAbstractListModel>
#include <QFont>
#include <QSize>

#include "common/search/ResultLines.h"

namespace qv {

class ResultListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setLines(ResultLines lines);
    const ResultLines& lines() const { return lines_; }
    // Every item has this size (the views ask for one only).
    void setItemSize(QSize size) { itemSize_ = size; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    ResultLines lines_;
    QSize itemSize_;
};

}  // namespace qv
