#pragma once
// Clickable pictures, written once for every window: the card command bars,
// the export and list windows, the menu tiles. A clickable picture is a real
// button, so the keyboard and screen readers reach it like any other; it takes
// no focus on a mouse click and shows a hand cursor.
#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QStyle>
#include <functional>

#include "common/ui/window/Artwork.h"

namespace qv {

// Artwork drawn the first time it is painted, so that windows created hidden
// at start-up cost nothing until they are shown.
class LazyPixmap {
public:
    LazyPixmap(QSize size, std::function<QPixmap()> draw) : size_(size), draw_(std::move(draw)) {}
    explicit LazyPixmap(const QPixmap& ready) : size_(ready.deviceIndependentSize().toSize()), pixmap_(ready) {}
    QSize size() const { return size_; }
    const QPixmap& pixmap();

private:
    QSize size_;
    std::function<QPixmap()> draw_;
    QPixmap pixmap_;
};

// A picture with no action.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& name, LazyPixmap picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LazyPixmap picture_;
};

// A picture that acts as a button. The accessible name is the hint text.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    ImageButton(const QString& name, LazyPixmap picture, const QString& accessibleName, QWidget* parent);
    ImageButton(const QString& name, const QPixmap& picture, const QString& accessibleName, QWidget* parent)
        : ImageButton(name, LazyPixmap(picture), accessibleName, parent) {}
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Return presses a focused picture, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    LazyPixmap picture_;
};

// A command of a card's bar: one of the style's standard pictures, all drawn
// at one size so the bar stays even, known to screen readers and the status
// line by its hint.
ImageButton* CommandButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, const QString& hint);

// A command of a dialog's bar (export, list and grid windows): one of the
// program's own glyphs on a rounded square, known by its hint.
ImageButton* GlyphButton(QWidget* parent, const QString& name, art::Glyph glyph, const QString& hint,
                         int size = 44, const QColor& color = QColor(0x1E, 0x7D, 0x32));

}  // namespace qv
