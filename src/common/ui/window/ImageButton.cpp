/*
 * Implements the picture widgets. LazyPixmap draws its picture on the first request and keeps it.
 * Picture and ImageButton paint that picture stretched over their whole rectangle, and ImageButton
 * adds Return activation and a dotted focus outline. CommandButton and GlyphButton build bar
 * buttons from a style picture or a program glyph and pass their hint to setHint.
 */
#include "common/ui/window/ImageButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "common/ui/input/FieldRules.h"

namespace qv {

const QPixmap& LazyPixmap::pixmap() {
    // The picture is drawn only while none is cached and a draw function exists. A draw that
    // returns a null pixmap is tried again at the next paint. A ready-made pixmap has no draw
    // function, so it is returned as given.
    if (pixmap_.isNull() && draw_) pixmap_ = draw_();
    return pixmap_;
}

Picture::Picture(const QString& name, LazyPixmap picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)) {
    setObjectName(name);
    // The declared size is known without drawing, so sizing the widget here does not force the
    // picture to be drawn.
    resize(picture_.size());
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), picture_.pixmap());
}

ImageButton::ImageButton(const QString& name, LazyPixmap picture, const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent), picture_(std::move(picture)) {
    setObjectName(name);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::PointingHandCursor);
    // With TabFocus alone, Tab reaches the button but a mouse click does not move focus to it.
    setFocusPolicy(Qt::TabFocus);
    resize(sizeHint());
}

QSize ImageButton::sizeHint() const { return picture_.size(); }

void ImageButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    // Every other key, Space included, goes to QAbstractButton's own handling.
    QAbstractButton::keyPressEvent(event);
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), picture_.pixmap());
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        // Inset by one pixel so the 2-pixel pen stays inside the widget's rectangle.
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

ImageButton* CommandButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, const QString& hint) {
    // Some of the style's pictures come only in small sizes: drawn all at one
    // size, the bar stays even. Read at the first paint: the style decodes
    // every size of a picture's files, and most bars are hidden when their
    // window is made (the schedule's card behind its start screen).
    constexpr int kSide = 32;
    // The parent is held through QPointer, so a parent that is gone by the first paint falls back
    // to the application's style.
    auto* button = new ImageButton(name, LazyPixmap({kSide, kSide}, [from = QPointer<QWidget>(parent), icon] {
                                       QStyle* style = from ? from->style() : QApplication::style();
                                       QPixmap picture = style->standardIcon(icon).pixmap(kSide, kSide);
                                       // Only a smaller picture is scaled: a 16-pixel picture
                                       // becomes 32 by 32, keeping its aspect ratio.
                                       if (picture.width() < kSide)
                                           picture = picture.scaled(kSide, kSide, Qt::KeepAspectRatio,
                                                                    Qt::SmoothTransformation);
                                       return picture;
                                   }),
                                   hint, parent);
    setHint(button, hint);
    return button;
}

ImageButton* GlyphButton(QWidget* parent, const QString& name, art::Glyph glyph, const QString& hint, int size,
                         const QColor& color) {
    auto* button = new ImageButton(name, art::icon(glyph, size, color), hint, parent);
    setHint(button, hint);
    return button;
}

}  // namespace qv
