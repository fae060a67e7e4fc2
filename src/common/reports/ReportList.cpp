#include "common/reports/ReportList.h"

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

// Where the list's lines fall: under the title on page 1, from the top on
// every later page, each page taking the lines that fit; the footer under the
// last line, or alone on one more page when it does not fit there.
struct ListPlan {
    explicit ListPlan(const ReportDocument& doc, qsizetype lineCount) : count(lineCount) {
        const QSizeF page = doc.pageSize();
        left = doc.margin;
        width = page.width() - 2 * doc.margin;
        top = doc.margin;
        bottom = page.height() - doc.margin;
        firstY = top + pixelsToMm(kListTitleBand);
        firstFit = fitFrom(firstY);
        fullFit = fitFrom(top);
        linePages = count <= firstFit ? 1 : 1 + (count - firstFit + fullFit - 1) / fullFit;
        const qsizetype last = linePages - 1;
        footerY = linesY(last) + double(linesOn(last)) * lineMm + pixelsToMm(kListBandPadding);
        footerPage = last;
        if (footerY + footerHeight > bottom) {
            footerPage = linePages;
            footerY = top;
        }
    }
    qsizetype fitFrom(double y) const { return qsizetype(std::floor((bottom - y) / lineMm + 1e-9)); }
    qsizetype firstLine(qsizetype page) const { return page == 0 ? 0 : firstFit + (page - 1) * fullFit; }
    qsizetype linesOn(qsizetype page) const {
        if (page >= linePages) return 0;
        return std::min(page == 0 ? firstFit : fullFit, count - firstLine(page));
    }
    double linesY(qsizetype page) const { return page == 0 ? firstY : top; }
    qsizetype pageCount() const { return footerPage + 1; }

    const double lineMm = pixelsToMm(kListLineHeight);
    const double footerHeight = pixelsToMm(kListFooterBand - 10);
    qsizetype count;
    double left, width, top, bottom, firstY, footerY;
    qsizetype firstFit, fullFit, linePages, footerPage;
};

}  // namespace

ReportDocument ListReport(const QString& title, ListLineSource lines, const QString& footer) {
    ReportDocument doc;
    doc.name = QStringLiteral("Riepilogo dati");
    doc.orientation = QPageLayout::Landscape;
    const ListPlan plan(doc, lines.count);
    doc.madePages.count = plan.pageCount();
    doc.madePages.page = [plan, lines = std::move(lines), title, footer](qsizetype index) {
        ReportPage page;
        if (index == 0) {
            page.objects.append(bandText(QStringLiteral("txtTitolo"), title, plan.left, plan.top, plan.width,
                                         pixelsToMm(kListTitleBand - 10)));
        }
        if (index < plan.linePages) {
            page.objects.append(listText(lines, plan.firstLine(index), plan.linesOn(index), plan.left,
                                         plan.linesY(index), plan.width));
        }
        if (index == plan.footerPage) {
            page.objects.append(
                bandText(QStringLiteral("txtPagina"), footer, plan.left, plan.footerY, plan.width, plan.footerHeight));
        }
        return page;
    };
    return doc;
}

ReportDocument BuildListReport(const QString& title, const ListLineSource& lines, const QString& footer) {
    return ListReport(title, lines, footer).laidOut();
}

ReportDocument BuildListReport(const QString& title, const QStringList& lines, const QString& footer) {
    return BuildListReport(title, {lines.size(), [&lines](qsizetype row) { return lines[row]; }}, footer);
}

}  // namespace qv
