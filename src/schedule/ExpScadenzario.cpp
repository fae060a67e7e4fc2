/*
 * Exports one schedule year: a single `ExportWindow` over the path it is given. All appointment
 * columns are shown. No row filter or sort column is set here, unlike the deadline grids. The
 * constructor strips the window's border buttons, and `OpenScheduleExport` builds the window as a
 * local and runs it through `OpenExportWindow`.
 */
#include "schedule/ExpScadenzario.h"

#include "common/platform/ProgramFiles.h"
#include "common/records/AppointmentRecord.h"
#include "common/ui/window/Guida.h"
#include "schedule/ScadenzarioHelp.h"
#include "schedule/ScheduleGrid.h"

namespace qv {

namespace {
ExportWindowConfig scheduleExport(const QString& path) {
    ExportWindowConfig c;
    c.caption = QStringLiteral(" Esporta archivio Scadenzario e appuntamenti");
    c.objectName = QStringLiteral("frmExpScadenzario");
    c.gridName = QStringLiteral("Archivio scadenze e appuntamenti");
    c.layout = &kAppointmentLayout;
    // The path is captured by value, so the window reads the file it was opened with even if the
    // card later opens another year.
    c.archivePath = [path] { return path; };
    c.columns = AppointmentColumns();
    c.fileName = QLatin1String(files::kScheduleExport);
    c.sheetName = QStringLiteral("Scadenzario e Appuntamenti");
    c.help = ExpScadenzarioHelpTopic();
    c.showHelp = showHelp;
    return c;
}
}  // namespace

TfrmExpScadenzario::TfrmExpScadenzario(const QString& path, QWidget* parent)
    : ExportWindow(scheduleExport(path), parent) {
    // Only a title bar, with no minimise, maximise or close buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void OpenScheduleExport(QWidget* parent, const QString& path) {
    // The window is a local and is freed when the export window returns.
    TfrmExpScadenzario window(path, parent);
    OpenExportWindow(window);
}

}  // namespace qv
