#pragma once
// The grid model of the export windows: text cells of a whole archive, shown
// by a QTableView and exported by ExportGridToExcel. Column 0 is the row
// number "N." (r + 1), computed, never stored. The cells are kept as UTF-8 in
// one block, so 100 000 records take far less memory than the archive.
#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace qv {

class SpreadsheetGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // headers: the on-screen headers, the first one of the row-number column.
    explicit SpreadsheetGridModel(const QStringList& headers, QObject* parent = nullptr);

    // Filling: startFill empties the grid; rows appended until finishFill are
    // shown at once when it is called. Each row gives the cells of columns 1
    // onward (missing cells are empty, extra ones ignored).
    void startFill(qsizetype expectedRows = 0);
    void appendRow(const QStringList& cells);
    void finishFill();

    QString cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList headers_;
    int stored_;  // stored columns per row (all but the row number)
    QByteArray text_;
    std::vector<quint32> starts_;  // start of each stored cell, plus the end of the last
    int rows_ = 0;
};

}  // namespace qv
