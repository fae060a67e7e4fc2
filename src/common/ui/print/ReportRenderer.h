#pragma once
// The one renderer of the report model: the same drawing goes to a printer,
// to the print preview and to a PDF. Every step that can fail is checked.
#include <QPageRanges>
#include <QString>

#include "common/reports/Report.h"

class QPagedPaintDevice;
class QPrinter;

namespace qv {

// Prepares a printer for the document: A4, its orientation, full page (the
// objects carry the margins themselves).
void SetUpPrinter(QPrinter& printer, const ReportDocument& doc);

// Draws every page, or those of the device's page ranges when it has any;
// false when the painter cannot begin, a new page cannot be started or the
// painter cannot end. On a fill's worker (BackgroundFill) the pages drawn are
// its progress, and a cancelled fill stops between two pages (FillCancelled),
// except a printer job that the printer cannot withdraw: that one ends whole.
bool RenderReport(const ReportDocument& doc, QPagedPaintDevice& device);

// Writes the document as a PDF to path (title and creator in the document
// information, author and subject through XMP metadata; only the given pages
// when there are any), replacing any file there only once every byte is
// written and synced. The PDF goes to the new file as it is drawn, never held
// whole in memory. False on any failure before the rename (a file there the
// user may not write among them); an existing file is then left as it was.
// True once the new file is in place, even if the folder's sync after the
// rename failed.
bool WriteReportPdf(const ReportDocument& doc, const QString& path, const QPageRanges& pages = {});

}  // namespace qv
