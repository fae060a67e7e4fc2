/*
 * Exports a grid model to a spreadsheet file in the program folder after a confirmation, then
 * offers to open it.
 */
#include "common/ui/ExcelExport.h"

#include <QAbstractItemModel>
#include <QCursor>
#include <QGuiApplication>

#include "common/Opener.h"
#include "common/ProgramFolder.h"
#include "common/ui/Dialogs.h"

namespace qv {

void ExportGridToExcel(QWidget* parent, const SpreadsheetSpec& spec, const QAbstractItemModel& grid) {
    // A declined question exports nothing and shows nothing.
    if (!dialogs().confirm(parent, kExportQuestion)) return;
    const QString path = programPath(spec.fileName);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const bool saved = SaveSpreadsheet(path, spec, grid);
    // The wait cursor is restored before any message, whether the save failed or not.
    QGuiApplication::restoreOverrideCursor();
    if (!saved) {
        showPlain(parent, kExportFailedMessage);
        return;
    }
    if (dialogs().confirm(parent, kExportDoneQuestion)) OpenWithDesktop(QLatin1Char('"') + path + QLatin1Char('"'));
}

}  // namespace qv
