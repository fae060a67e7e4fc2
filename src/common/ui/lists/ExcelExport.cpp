/*
 * Runs the export command. It asks first, then writes the spreadsheet into the program folder,
 * either on the calling thread or through the given BackgroundFill. A failed write gets a plain
 * message; a good one gets an offer to open the file.
 */
#include "common/ui/lists/ExcelExport.h"

#include <QAbstractItemModel>

#include "common/platform/Opener.h"
#include "common/platform/ProgramFolder.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/Dialogs.h"

namespace qv {

void ExportGridToExcel(QWidget* parent, const SpreadsheetSpec& spec, const QAbstractItemModel& grid,
                       BackgroundFill* background) {
    if (!dialogs().confirm(parent, kExportQuestion)) return;
    const QString path = programPath(spec.fileName);
    bool saved = false;
    if (background) {
        const FillOutcome outcome =
            background->run([&](FillProgress& progress) { saved = SaveSpreadsheet(path, spec, grid, &progress); });
        if (outcome.cancelled) return;  // the window was closed: the old file stays
        // A write that returned true still counts as failed when the background run reports an
        // error.
        saved = saved && outcome.ok();
    } else {
        saved = SaveSpreadsheet(path, spec, grid);
    }
    if (!saved) {
        showPlain(parent, kExportFailedMessage);
        return;
    }
    // The path goes to the opener wrapped in double quotes.
    if (dialogs().confirm(parent, kExportDoneQuestion)) OpenWithDesktop(QLatin1Char('"') + path + QLatin1Char('"'));
}

}  // namespace qv
