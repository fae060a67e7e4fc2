/*
 * Paints the check-dialog banner into a transparent pixmap of the size asked for. It draws a
 * rounded band with a left-to-right gradient, then a translucent circular seal holding a tick,
 * then the heading in bold white with a thin rule below. Every position and size except the
 * right-hand text and rule insets is scaled from the height, so the same code serves any banner
 * size.
 */
#include "validators/Banner.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace qv {

QPixmap DrawCheckBanner(const QSize& size, const QString& heading) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // The half-pixel inset keeps the antialiased edge of the rounded band inside the pixmap.
    const QRectF band(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QLinearGradient fill(band.topLeft(), band.topRight());
    fill.setColorAt(0.0, QColor(0x16, 0x3a, 0x6b));
    fill.setColorAt(1.0, QColor(0x2f, 0x8f, 0xa8));
    QPainterPath shape;
    shape.addRoundedRect(band, 8, 8);
    p.fillPath(shape, fill);

    // A seal with a tick on the left.
    const qreal d = size.height() * 0.62;
    // The seal's diameter is 62% of the height and it is centred vertically. For the 64-pixel
    // banner CheckDialog requests, d is 39.68, the left edge sits at 16 and the top at 12.16.
    const QRectF seal(size.height() * 0.25, (size.height() - d) / 2, d, d);
    p.setPen(QPen(QColor(255, 255, 255, 230), 2.5));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(seal);
    QPainterPath tick;
    tick.moveTo(seal.left() + d * 0.26, seal.top() + d * 0.52);
    tick.lineTo(seal.left() + d * 0.44, seal.top() + d * 0.70);
    tick.lineTo(seal.left() + d * 0.76, seal.top() + d * 0.32);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, d * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);

    // The heading, then a thin rule under it.
    QFont font(QStringLiteral("Liberation Sans"));
    // The font size is two fifths of the height in integer arithmetic, never under 12. A height of
    // 64 gives 128/5 = 25 pixels.
    font.setPixelSize(qMax(12, size.height() * 2 / 5));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    const qreal textLeft = seal.right() + size.height() * 0.3;
    const QRectF textBox(textLeft, 0, size.width() - textLeft - 10, size.height() * 0.8);
    p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, heading);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.drawLine(QPointF(textLeft, size.height() * 0.72), QPointF(size.width() - 16, size.height() * 0.72));
    return pixmap;
}

}  // namespace qv
