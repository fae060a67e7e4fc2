/*
 * Lays out a landscape list report with a title band, the list lines, and a footer band. The list
 * lines are printed as monospaced text blocks split over as many pages as needed. Positions are in
 * millimetres converted from pixel sizes. Each page's block holds only the lines that fit between
 * the current height and the bottom margin.
 */
#include "common/ReportList.h"

#include <cmath>

namespace qv {

namespace {

const QColor kSlateGrey(0x70, 0x80, 0x90);

ReportObject bandText(const QString& name, const QString& text, double x, double y, double width, double height) {
    ReportObject o;
    o.name = name;
    o.text = text;
    o.rect = QRectF(x, y, width, height);
    o.font = {QStringLiteral("Verdana"), 12, true};
    o.color = Qt::white;
    o.background = kSlateGrey;
    o.alignment = Qt::AlignCenter;
    return o;
}

// A value pasted with its line breaks must not open a second printed line in
// a band sized for one; one blank per character keeps the columns aligned.
QString oneLine(QString line) {
    for (QChar& c : line) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
    }
    return line;
}

// The lines first .. first + count - 1, each on its own printed line.
ReportObject listText(const ListLineSource& lines, qsizetype first, qsizetype count, double x, double y,
                      double width) {
    QStringList printed;
    printed.reserve(count);
    for (qsizetype i = 0; i < count; ++i) printed << oneLine(lines.line(first + i));
    ReportObject o;
    o.name = QStringLiteral("txtRiepilogo");
    o.text = printed.join(QLatin1Char('\n'));  // exactly the room it needs
    o.rect = QRectF(x, y, width, pixelsToMm(ListTextHeight(count)));
    o.font = {QStringLiteral("Courier New"), 8, false};
    o.alignment = Qt::AlignLeft | Qt::AlignTop;
    o.lineHeight = pixelsToMm(kListLineHeight);
    return o;
}

}  // namespace

ReportDocument BuildListReport(const QString& title, const QStringList& lines, const QString& footer) {
    // The list is wrapped as a row-indexed line source. It holds lines by reference, which lasts
    // while the report is built here.
    return BuildListReport(title, {lines.size(), [&lines](qsizetype row) { return lines[row]; }}, footer);
}

ReportDocument BuildListReport(const QString& title, const ListLineSource& lines, const QString& footer,
                               FillProgress* progress) {
    if (progress) {
        progress->setTotal(lines.count);
        progress->setDone(0);
    }
    ReportDocument doc;
    doc.name = QStringLiteral("Riepilogo dati");
    doc.orientation = QPageLayout::Landscape;
    const QSizeF page = doc.pageSize();
    const double left = doc.margin;
    const double width = page.width() - 2 * doc.margin;
    const double top = doc.margin;
    const double bottom = page.height() - doc.margin;

    doc.pages.append(ReportPage{});
    double y = top;
    doc.pages.last().objects.append(
        bandText(QStringLiteral("txtTitolo"), title, left, y, width, pixelsToMm(kListTitleBand - 10)));
    y += pixelsToMm(kListTitleBand);

    // The data band splits between pages: each page takes the lines that fit.
    const double lineMm = pixelsToMm(kListLineHeight);
    qsizetype next = 0;
    do {
        // The epsilon keeps a quotient such as 11.9999999 from dropping a line that fits exactly;
        // for example, 50 mm left at 4 mm a line gives 12 lines.
        qsizetype fit = qsizetype(std::floor((bottom - y) / lineMm + 1e-9));
        // No room left on this page while lines remain: open a new page and measure again.
        if (fit <= 0 && next < lines.count) {
            doc.pages.append(ReportPage{});
            y = top;
            continue;
        }
        if (progress) progress->check();
        fit = std::min(fit, lines.count - next);
        doc.pages.last().objects.append(listText(lines, next, fit, left, y, width));
        y += fit * lineMm;
        next += fit;
        if (progress) progress->setDone(next);
        // A page is opened only for remaining lines, so the footer test below sees the last list
        // page.
        if (next < lines.count) {
            doc.pages.append(ReportPage{});
            y = top;
        }
    } while (next < lines.count);
    y += pixelsToMm(kListBandPadding);

    const double footerHeight = pixelsToMm(kListFooterBand - 10);
    // The footer moves to a page of its own when it does not fit under the list and its padding.
    if (y + footerHeight > bottom) {
        doc.pages.append(ReportPage{});
        y = top;
    }
    doc.pages.last().objects.append(bandText(QStringLiteral("txtPagina"), footer, left, y, width, footerHeight));
    return doc;
}

}  // namespace qv
