#pragma once
// ExportGridToExcel: the export command of every export window. Asks first,
// writes the grid into the program folder, then offers to open the file.
#include <QString>

#include "common/reports/Spreadsheet.h"

class QAbstractItemModel;
class QWidget;

namespace qv {

class BackgroundFill;

inline const QString kExportQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kExportDoneQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString kExportFailedMessage = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");

// With a BackgroundFill the file is written off the GUI thread while the
// window keeps painting (the grid must not change meanwhile: the window takes
// no input); closing the window then stops the export and leaves any earlier
// file as it was, with nothing said.
void ExportGridToExcel(QWidget* parent, const SpreadsheetSpec& spec, const QAbstractItemModel& grid,
                       BackgroundFill* background = nullptr);

}  // namespace qv
