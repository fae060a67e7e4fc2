/*
 * Builds the single-page card report: each copy adds its logo, title band, optional separator and
 * one caption and value pair per row, shifted down by the copy's top and with the copy's suffix on
 * its named objects, and the footer separator and footer follow once. ComposeValue produces row
 * values from control texts, and CardLogo draws the page mark in code.
 */
#include "common/reports/ReportCard.h"

#include <QPainter>
#include <QPainterPath>

#include "common/text/Text.h"

namespace qv {

QImage CardLogo() {
    // A 240-pixel square image, left transparent outside the rounded square so the page shows
    // through its corners.
    QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath square;
    square.addRoundedRect(QRectF(8, 8, 224, 224), 40, 40);
    p.fillPath(square, QColor(0xD2, 0x69, 0x1E));
    p.setPen(QPen(Qt::white, 26));
    p.drawEllipse(QRectF(52, 48, 136, 136));
    p.drawLine(QPointF(142, 142), QPointF(196, 200));
    return image;
}

QString ComposeValue(const CardValues& values, const QList<ValuePart>& parts) {
    QString out;
    // A control part looks up its text by name and trims it; a control missing from values gives
    // an empty text. Fixed parts are appended untouched: Ctl("town"), Lit(" ") with town " Rome "
    // gives "Rome ".
    for (const ValuePart& p : parts) out += p.control ? Trim(values.value(p.text)) : p.text;
    return out;
}

namespace {

ReportObject text(ReportObjectKind kind, const QString& name, const QString& value, const QRectF& rect,
                  const ReportFont& font, const QColor& color, const QColor& background, Qt::Alignment align) {
    ReportObject o;
    o.kind = kind;
    o.name = name;
    o.text = value;
    o.rect = rect;
    o.font = font;
    o.color = color;
    o.background = background;
    o.alignment = align;
    return o;
}

ReportObject line(const QString& name, double left, double right, double y) {
    ReportObject o;
    o.kind = ReportObjectKind::Line;
    o.name = name;
    // A zero-height rectangle: a line runs from its top-left to its bottom-right, so this draws a
    // horizontal line at y.
    o.rect = QRectF(QPointF(left, y), QPointF(right, y));
    return o;
}

void addCopy(ReportPage& page, const CardReportSpec& spec, const CardCopy& copy, double left, double right) {
    const CardReportStyle& s = spec.style;
    const QPointF down(0, copy.top);
    // Empty names stay empty, so an unnamed caption does not become a bare suffix such as "_A".
    auto named = [&copy](const QString& name) { return name.isEmpty() ? name : name + copy.suffix; };
    if (s.logo) {
        ReportObject logo;
        logo.kind = ReportObjectKind::Image;
        logo.name = named(QStringLiteral("imgLogo"));
        logo.rect = s.logoRect.translated(down);
        logo.image = spec.logo;
        page.objects.append(logo);
    }
    page.objects.append(text(ReportObjectKind::Text, named(spec.titleName), spec.title, s.titleRect.translated(down),
                             s.titleFont, s.titleColor, s.titleBackground, Qt::AlignCenter));
    if (s.separatorTop >= 0)
        page.objects.append(line(named(QStringLiteral("linSepara01")), left, right, copy.top + s.separatorTop));

    for (qsizetype i = 0; i < spec.rows.size(); ++i) {
        const CardRow& row = spec.rows[i];
        // Rows stack by pitch from the copy's top: with the default style and top 0, row 2 starts
        // at 40 + 2 × 10 = 60 mm.
        const double y = copy.top + s.firstRowTop + double(i) * s.rowPitch;
        if (s.rowFrames) {
            ReportObject frame;
            frame.kind = ReportObjectKind::Frame;
            // Spans the page between the margins rather than the caption and value columns.
            frame.rect = QRectF(left, y, right - left, s.rowHeight);
            page.objects.append(frame);
        }
        page.objects.append(text(ReportObjectKind::Caption, named(row.captionName), row.caption,
                                 QRectF(s.captionLeft, y, s.captionWidth, s.rowHeight), s.captionFont,
                                 s.captionColor, s.captionBackground, Qt::AlignLeft | Qt::AlignVCenter));
        page.objects.append(text(ReportObjectKind::Text, named(row.valueName), row.value,
                                 QRectF(s.valueLeft, y, s.valueRight - s.valueLeft, s.rowHeight), s.valueFont,
                                 Qt::black, QColor(), Qt::AlignLeft | Qt::AlignVCenter));
    }
    // Taken by value so the shift moves this copy's object and leaves the spec's extras as placed
    // for top 0.
    for (ReportObject extra : copy.extras) {
        extra.rect.translate(down);
        page.objects.append(extra);
    }
}

}  // namespace

ReportDocument BuildCardReport(const CardReportSpec& spec) {
    const CardReportStyle& s = spec.style;
    ReportDocument doc;
    doc.name = spec.reportName;
    doc.author = spec.author;
    doc.subject = spec.subject;
    doc.creator = spec.creator;
    doc.orientation = QPageLayout::Portrait;
    const double left = doc.margin;
    const double right = doc.pageSize().width() - doc.margin;

    ReportPage page;
    const QList<CardCopy> copies = spec.copies.isEmpty() ? QList<CardCopy>{CardCopy{}} : spec.copies;
    for (const CardCopy& copy : copies) addCopy(page, spec, copy, left, right);
    // Footer positions are fixed on the page, not shifted by any copy's top, and are added once
    // after all copies.
    if (s.footerSeparatorTop >= 0)
        page.objects.append(line(QStringLiteral("linSepara02"), left, right, s.footerSeparatorTop));
    page.objects.append(text(ReportObjectKind::Text, spec.footerName, spec.footer, s.footerRect, s.footerFont,
                             s.footerColor, s.footerBackground, Qt::AlignCenter));
    doc.pages.append(page);
    return doc;
}

}  // namespace qv
