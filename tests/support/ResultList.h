#pragma once
// Reading and selecting the lines of a search or list window's result list
// (the QListView "lstRecords" over the panel's list model), as a person sees
// and picks them.
#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QStringList>

#include "support/Widgets.h"

namespace qv::test {

inline QListView* resultList(const QObject& window) { return child<QListView>(window, "lstRecords"); }

inline QStringList listLines(const QObject& window) {
    QStringList lines;
    const QAbstractItemModel* model = resultList(window)->model();
    for (int i = 0; i < model->rowCount(); ++i) lines << model->index(i, 0).data().toString();
    return lines;
}

inline int listCount(const QObject& window) { return resultList(window)->model()->rowCount(); }

inline void selectLine(const QObject& window, int row) {
    QListView* list = resultList(window);
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

// The selected lines' rows, in order.
inline QList<int> selectedLines(const QObject& window) {
    QList<int> rows;
    for (const QModelIndex& i : resultList(window)->selectionModel()->selectedIndexes()) rows << i.row();
    return rows;
}

}  // namespace qv::test
