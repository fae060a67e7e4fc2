#pragma once
// The list report: a title on the first page, the list's lines as one
// fixed-pitch text that continues over as many A4 landscape pages as it needs,
// and the footer once, after the last line. Every list and search window
// prints through it (common/ui/print/ReportPrint.h, PrintListReport).
#include <QString>
#include <QStringList>

#include <functional>

#include "common/reports/Report.h"

namespace qv {

// Template heights, in pixels at 96 per inch.
constexpr double kListLineHeight = 12.822;  // one line of txtRiepilogo
constexpr double kListBandPadding = 10;     // MasterData is the text plus this
constexpr double kListTitleBand = 40;       // ReportTitle
constexpr double kListFooterBand = 32;      // Footer

// Height of txtRiepilogo for n lines, and of its MasterData band.
inline double ListTextHeight(qsizetype lines) { return double(lines) * kListLineHeight; }
inline double ListBandHeight(qsizetype lines) { return ListTextHeight(lines) + kListBandPadding; }

// The lines of a printed list, read one by one where the report is built
// (on a fill's worker for a long list): how many, and the text of each.
struct ListLineSource {
    qsizetype count = 0;
    std::function<QString(qsizetype row)> line;
};

// Report "Riepilogo dati": txtTitolo on page 1, one txtRiepilogo per page
// holding that page's lines in order, txtPagina after the last line. A line
// break or tab inside a line prints as a blank. Each page is made when it is
// drawn, its lines read from `lines` then (which must outlive the document):
// a list of a million lines prints holding one page at a time.
ReportDocument ListReport(const QString& title, ListLineSource lines, const QString& footer);
// The same report with every page made and held (short lists, tests).
ReportDocument BuildListReport(const QString& title, const ListLineSource& lines, const QString& footer);
ReportDocument BuildListReport(const QString& title, const QStringList& lines, const QString& footer);

}  // namespace qv
