/*
 * Paints the focus frame directly: a yellow inner fill, then four 3-pixel bands shaded from yellow
 * to white, all clipped to a rounded rectangle.
 */
#include "common/ui/input/HighlightFrame.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace qv {

HighlightFrame::HighlightFrame(QWidget* parent) : QWidget(parent) {}

void HighlightFrame::paintEvent(QPaintEvent*) {
    constexpr qreal kBorder = 3;
    const QColor yellow(0xff, 0xff, 0x00);
    const QRectF box = rect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(box, kBorder, kBorder);
    // The clip rounds the outer corners of the fill and the bands alike.
    painter.setClipPath(rounded);
    // Inset by the border on every side, so a 100x30 frame gets a 94x24 fill that the bands never
    // cover.
    painter.fillRect(box.adjusted(kBorder, kBorder, -kBorder, -kBorder), yellow);
    // Each band fades over its own breadth: the top and bottom bands over
    // their three pixels, the sides over their length.
    QLinearGradient fade(0, 0, 0, 1);
    fade.setCoordinateMode(QGradient::ObjectBoundingMode);
    fade.setColorAt(0, yellow);
    fade.setColorAt(1, Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    const qreal w = box.width();
    const qreal h = box.height();
    painter.drawRect(QRectF(0, 0, w, kBorder));
    painter.drawRect(QRectF(0, h - kBorder, w, kBorder));
    // The side bands run between the top and bottom bands, h - 6 tall, so no pixel is painted
    // twice.
    painter.drawRect(QRectF(0, kBorder, kBorder, h - 2 * kBorder));
    painter.drawRect(QRectF(w - kBorder, kBorder, kBorder, h - 2 * kBorder));
}

}  // namespace qv
