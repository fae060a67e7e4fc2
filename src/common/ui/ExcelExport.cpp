#include "common/ui/ExcelExport.h"

#include <QAbstractItemModel>
#include <QCursor>
#include <QGuiApplication>

#include "common/Desktop.h"
#include "common/ProgramFolder.h"
#include "common/ui/Dialogs.h"

namespace qv {

void ExportGridToExcel(QWidget* parent, const SpreadsheetSpec& spec, const QAbstractItemModel& grid) {
    if (!dialogs().confirm(parent, kExportQuestion)) return;
    const QString path = programPath(spec.fileName);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const bool saved = SaveSpreadsheet(path, spec, grid);
    QGuiApplication::restoreOverrideCursor();
    if (!saved) {
        showPlain(parent, kExportFailedMessage);
        return;
    }
    // The shell's opener lies above this layer; for a path it hands over
    // exactly this one argument.
    if (dialogs().confirm(parent, kExportDoneQuestion)) desktop().open(path);
}

}  // namespace qv
