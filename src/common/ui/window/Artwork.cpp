/*
 * Paints the program's pictures at run time without image files: square icons, heading banners,
 * cards and rounded buttons, each on a transparent pixmap. Every public function starts from
 * canvas, turns on antialiasing and draws a gradient background, then draws white content on top.
 * That content is either a line glyph from drawGlyph, laid out on a 10 by 10 grid, or Liberation
 * Sans text, which fittedSans shrinks when a caption would overflow. All glyphs share one white
 * pen whose width scales with the box, so the marks look alike at every size.
 */
#include "common/ui/window/Artwork.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace qv::art {

namespace {

// A new QPixmap's contents are undefined, so it is filled transparent; this keeps the pixmap's
// corners see-through outside the rounded shapes drawn later.
QPixmap canvas(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    return pm;
}

// A rounded shape filled top to bottom from light to dark.
void fillRounded(QPainter& p, const QRectF& r, qreal radius, const QColor& color, int lighter, const QPen& pen) {
    // A vertical gradient: the top is lightened by `lighter` percent (130 gives 1.3 times the
    // brightness), the middle is the colour itself and the bottom is the colour divided by 1.15.
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, color.lighter(lighter));
    g.setColorAt(0.5, color);
    g.setColorAt(1, color.darker(115));
    p.setPen(pen);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

QFont sans(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// sans(), made smaller where needed so that the text fits the width.
QFont fittedSans(int pixelSize, bool bold, const QString& text, int width) {
    QFont f = sans(pixelSize, bold);
    while (f.pixelSize() > 6 && QFontMetrics(f).horizontalAdvance(text) > width) f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// Draws the glyph in white inside the square box (unit = box width / 10).
void drawGlyph(QPainter& p, Glyph glyph, const QRectF& box) {
    // u is a tenth of the box, so every coordinate below lies on a 10 by 10 grid. In a 40-pixel
    // box, at(2.5, 1) is 10 pixels right of the box's corner and 4 down, and the pen is 2.8 pixels
    // wide.
    const qreal u = box.width() / 10.0;
    const QPointF o = box.topLeft();
    auto at = [&](qreal x, qreal y) { return o + QPointF(x * u, y * u); };
    auto rect = [&](qreal x, qreal y, qreal w, qreal h) { return QRectF(at(x, y), QSizeF(w * u, h * u)); };
    QPen pen(Qt::white, 0.7 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Most glyphs are outlines only; Bars and Pie switch to a white brush for their solid parts.
    switch (glyph) {
    case Glyph::Document:
        p.drawPolygon(QPolygonF{at(2.5, 1), at(6, 1), at(7.5, 2.5), at(7.5, 9), at(2.5, 9)});
        for (qreal y : {4.0, 5.5, 7.0}) p.drawLine(at(3.8, y), at(6.2, y));
        break;
    case Glyph::Mail:
        p.drawRect(rect(1.5, 2.5, 7, 5));
        p.drawPolyline(QPolygonF{at(1.5, 2.5), at(5, 5.5), at(8.5, 2.5)});
        break;
    case Glyph::Globe:
        p.drawEllipse(rect(1.5, 1.5, 7, 7));
        p.drawEllipse(rect(3.5, 1.5, 3, 7));
        p.drawLine(at(1.5, 5), at(8.5, 5));
        break;
    case Glyph::Info:
    case Glyph::Help:
    // These three glyphs share one circle and differ only in the bold letter drawn inside it,
    // sized at 4.5 units.
    case Glyph::Copyright: {
        p.drawEllipse(rect(1.5, 1.5, 7, 7));
        p.setFont(sans(static_cast<int>(4.5 * u), true));
        const QString mark = glyph == Glyph::Info ? QStringLiteral("i")
                             : glyph == Glyph::Help ? QStringLiteral("?")
                                                    : QStringLiteral("C");
        p.drawText(rect(1.5, 1.5, 7, 7), Qt::AlignCenter, mark);
        break;
    }
    case Glyph::Exit:
        p.drawRect(rect(1.5, 1.5, 4.5, 7));
        p.drawLine(at(4.5, 5), at(8.8, 5));
        p.drawPolyline(QPolygonF{at(7.3, 3.5), at(8.8, 5), at(7.3, 6.5)});
        break;
    case Glyph::People:
        p.drawEllipse(rect(2, 1.5, 2.5, 2.5));
        p.drawEllipse(rect(5.5, 1.5, 2.5, 2.5));
        // Angles are in sixteenths of a degree, so 0 to 180×16 draws the upper half of each
        // ellipse.
        p.drawArc(rect(1, 5, 4.5, 5), 0, 180 * 16);
        p.drawArc(rect(4.5, 5, 4.5, 5), 0, 180 * 16);
        break;
    case Glyph::Badge:
        p.drawRoundedRect(rect(2, 1.5, 6, 7.5), u, u);
        p.drawEllipse(rect(3.8, 2.8, 2.4, 2.4));
        p.drawLine(at(3.5, 6.5), at(6.5, 6.5));
        p.drawLine(at(3.5, 7.7), at(6.5, 7.7));
        break;
    case Glyph::Box:
        p.drawPolygon(QPolygonF{at(5, 1.5), at(8.5, 3), at(8.5, 7.5), at(5, 9), at(1.5, 7.5), at(1.5, 3)});
        p.drawPolyline(QPolygonF{at(1.5, 3), at(5, 4.5), at(8.5, 3)});
        p.drawLine(at(5, 4.5), at(5, 9));
        break;
    case Glyph::Calendar:
        p.drawRect(rect(1.5, 2.5, 7, 6.5));
        p.drawLine(at(1.5, 4.5), at(8.5, 4.5));
        p.drawLine(at(3.5, 1.5), at(3.5, 3.3));
        p.drawLine(at(6.5, 1.5), at(6.5, 3.3));
        for (qreal x : {3.0, 5.0, 7.0})
            for (qreal y : {6.0, 7.7}) p.drawPoint(at(x, y));
        break;
    case Glyph::Phone: {
        QPainterPath path;
        path.moveTo(at(2.5, 2));
        path.quadTo(at(1.5, 6), at(7.5, 8.5));
        p.drawPath(path);
        p.drawLine(at(2.5, 2), at(4, 3.8));
        p.drawLine(at(7.5, 8.5), at(6, 6.8));
        break;
    }
    case Glyph::Bars:
        p.drawLine(at(1.5, 9), at(8.5, 9));
        p.setBrush(Qt::white);
        p.drawRect(rect(2, 5.5, 1.5, 3.5));
        p.drawRect(rect(4.3, 3, 1.5, 6));
        p.drawRect(rect(6.6, 4.5, 1.5, 4.5));
        break;
    case Glyph::Cart:
        p.drawPolyline(QPolygonF{at(1, 2), at(2.5, 2), at(3.5, 6.5), at(8, 6.5), at(8.8, 3.5), at(2.8, 3.5)});
        p.drawEllipse(rect(3.5, 7.5, 1.2, 1.2));
        p.drawEllipse(rect(6.8, 7.5, 1.2, 1.2));
        break;
    case Glyph::Pie:
        p.drawEllipse(rect(1.5, 1.5, 7, 7));
        p.setBrush(Qt::white);
        // Starts at the top (90°) and runs 110° clockwise because the span is negative, filling
        // that slice white.
        p.drawPie(rect(1.5, 1.5, 7, 7), 90 * 16, -110 * 16);
        break;
    case Glyph::Lock:
        p.drawRect(rect(2.5, 4.5, 5, 4.5));
        p.drawArc(rect(3.5, 1.5, 3, 5), 0, 180 * 16);
        break;
    }
}

}  // namespace

// The rounded square covers the whole pixmap with a corner radius of 18% of its side, and the
// glyph sits in the middle 80%. For example, a 50-pixel icon has a 9-pixel radius and a 40-pixel
// glyph box at (5, 5).
QPixmap icon(Glyph glyph, int size, const QColor& color) {
    QPixmap pm = canvas({size, size});
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    fillRounded(p, QRectF(0, 0, size, size), size * 0.18, color, 130, Qt::NoPen);
    drawGlyph(p, glyph, QRectF(size * 0.1, size * 0.1, size * 0.8, size * 0.8));
    return pm;
}

QPixmap heading(QSize size, const QString& title, const QString& subtitle, const QColor& color) {
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A horizontal gradient runs from the colour on the left to a 1.7 times lighter shade on the
    // right.
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, color);
    g.setColorAt(1, color.lighter(170));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 8, 8);
    const int h = size.height();
    // Text is inset by a quarter of the height on each side. Without a subtitle, the title is 45%
    // of the height and centred. With one, the title (38%) is centred in the top 60% and the
    // subtitle (22%, not bold) in the bottom 45%. For h = 100, the title occupies rows 0–60 and
    // the subtitle rows 55–100.
    const QRect text(h / 4, 0, size.width() - h / 2, h);
    p.setPen(Qt::white);
    p.setFont(sans(subtitle.isEmpty() ? h * 45 / 100 : h * 38 / 100, true));
    p.drawText(subtitle.isEmpty() ? text : text.adjusted(0, 0, 0, -h * 40 / 100), Qt::AlignLeft | Qt::AlignVCenter,
               title);
    if (!subtitle.isEmpty()) {
        p.setFont(sans(h * 22 / 100, false));
        p.drawText(text.adjusted(0, h * 55 / 100, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
    }
    return pm;
}

QPixmap card(QSize size, Glyph glyph, const QString& caption, const QColor& color) {
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The background is inset by 1 pixel so that the 2-pixel border, centred on the shape's edge,
    // stays inside the pixmap.
    fillRounded(p, QRectF(1, 1, size.width() - 2, size.height() - 2), 14, color, 160, QPen(color.darker(130), 2));
    const int captionHeight = caption.isEmpty() ? 0 : size.height() / 5;
    // A caption takes the bottom fifth, and the glyph is 70% of the smaller of the width and the
    // remaining height, centred in that area. For 120×150 with a caption, the caption takes 30,
    // side = min(120, 120) × 7/10 = 84, and the glyph sits at (18, 18).
    const int side = std::min(size.width(), size.height() - captionHeight) * 7 / 10;
    drawGlyph(p, glyph,
              QRectF((size.width() - side) / 2.0, (size.height() - captionHeight - side) / 2.0, side, side));
    if (captionHeight > 0) {
        p.setPen(Qt::white);
        // The caption font starts at 55% of its band and shrinks to leave 12 pixels clear on each
        // side; the band sits 6 pixels above the bottom edge.
        p.setFont(fittedSans(captionHeight * 55 / 100, true, caption, size.width() - 24));
        p.drawText(QRect(0, size.height() - captionHeight - 6, size.width(), captionHeight), Qt::AlignCenter, caption);
    }
    return pm;
}

QPixmap buttonPicture(QSize size, const QString& caption, const QColor& color) {
    QPixmap pm = canvas(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A radius of half the height gives a pill shape with round ends. The caption must fit the
    // width less one height, leaving half a height clear at each end. For 160×40, the text may be
    // up to 120 pixels wide and the font starts at 18 pixels.
    fillRounded(p, QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), size.height() / 2.0, color, 140,
                QPen(color.darker(150), 1));
    p.setPen(Qt::white);
    p.setFont(fittedSans(size.height() * 45 / 100, true, caption, size.width() - size.height()));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, caption);
    return pm;
}

}  // namespace qv::art
