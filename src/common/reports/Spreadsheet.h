#pragma once
// The spreadsheet file of every export window: an HTML table with the Office
// namespaces that spreadsheet programs open as a one-sheet workbook, written
// as one single line in Windows-1252.
#include <QAbstractItemModel>
#include <QByteArray>
#include <QList>
#include <QString>

#include "common/platform/FillProgress.h"

class QIODevice;

namespace qv {

struct SpreadsheetColumn {
    QString header;  // written as it is (not trimmed)
    int width = 0;
};

// Exported column k (from 1) is the grid's column k; the grid's column 0 (the
// row number) is never exported.
struct SpreadsheetSpec {
    QString fileName;  // in the program folder
    QString sheetName;
    QList<SpreadsheetColumn> columns;
};

// Writes the whole document; false as soon as a write fails. In the sheet
// name, the headers and the cells, "&", "<", ">" and the double quote become
// HTML entities, so a cell's text stays text in the spreadsheet; CR, LF and
// TAB are written as a blank, so the file stays one line. Each cell is
// converted once (the cells of a SpreadsheetGridModel are already
// Windows-1252) and the bytes go out in blocks of a megabyte. With a
// progress, it reports the rows written and stops when asked (FillCancelled).
bool WriteSpreadsheet(QIODevice& out, const SpreadsheetSpec& spec, const QAbstractItemModel& grid,
                      FillProgress* progress = nullptr);

// Writes the file at path, replacing an existing one only once every byte has
// reached the disk. False on any failure before the rename (creation, a
// write, the sync, an existing file the user may not write); an existing file
// then stays as it was. True once the new file is in place, even if the
// folder's sync after the rename failed. A stop asked through the
// progress (FillCancelled) leaves the existing file as it was too.
bool SaveSpreadsheet(const QString& path, const SpreadsheetSpec& spec, const QAbstractItemModel& grid,
                     FillProgress* progress = nullptr);

}  // namespace qv
