#pragma once
// The printing seam: where print jobs and previews go. The real one asks for
// a printer through the print dialog and shows the report preview window;
// tests put a double in its place that renders every job into a PDF file.
// A job printed to a file is drawn in memory and written whole, never leaving
// a cut file in place of an earlier one (Qt's PDF engine would report success
// on a full disk); a printer job that ends in the printer's error state fails.
#include "common/reports/Report.h"

class QWidget;

namespace qv {

class BackgroundFill;

enum class PrintOutcome {
    Done,
    Cancelled,  // the user closed the print dialog: nothing to say
    Failed,     // the job could not be rendered (no printer, a failed page)
    FileFailed, // printing to a file: the file could not be written whole (an earlier one stays)
};

class Printing {
public:
    virtual ~Printing() = default;
    // With a fill, the pages are drawn on its worker while the window keeps
    // answering; closing the window stops them (Cancelled, no file written;
    // a printer job that cannot be withdrawn is finished, see RenderReport).
    virtual PrintOutcome print(QWidget* parent, const ReportDocument& doc, BackgroundFill* fill = nullptr) = 0;
    virtual PrintOutcome preview(QWidget* parent, const ReportDocument& doc) = 0;
    // Asks for the printer once, proposing `copies` (the person may change
    // the number there, up to kMaxPrintCopies), then prints the document as
    // one one-copy job per copy; printed to a file, the file holds every copy,
    // one after another (FileFailed when it cannot be written whole).
    virtual PrintOutcome printCopies(QWidget* parent, const ReportDocument& doc, int copies) = 0;
};

Printing& printing();
// nullptr goes back to the real printers.
void setPrinting(Printing* printing);

}  // namespace qv
