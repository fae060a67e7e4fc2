#pragma once
// Clickable pictures and link texts. Both are buttons, so that the keyboard
// and screen readers reach them like any other button; they take no focus on
// a mouse click and show a hand cursor.
#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <functional>

class QDialog;
class QPushButton;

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

// An underlined link text: dark blue, orange while the mouse button is held
// down on it or on its icon.
class LinkButton : public QAbstractButton {
    Q_OBJECT
public:
    static inline const QColor kNormal = QColor::fromRgba(0xFF00008B);
    static inline const QColor kHeld = QColor::fromRgba(0xFFFFA500);

    LinkButton(const QString& name, const QString& text, int pointSize, QWidget* parent);
    QSize sizeHint() const override;
    QColor color() const { return color_; }
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = kNormal;
};

// A link row: an icon at `at` and the link text beside it, 14 points. Pressing
// either turns the link orange, releasing turns it dark blue, and a click sets
// dark blue and runs the action.
struct LinkRow {
    ImageButton* icon;
    LinkButton* link;
};
LinkRow addLinkRow(QWidget* parent, const QString& iconName, const QPixmap& icon, const QString& iconHint,
                   const QString& linkText, QPoint at, std::function<void()> action);

// The "Chiudi" button of a box: closes it.
QPushButton* addCloseButton(QDialog* box, QPoint at);

// Paints a vertical gradient behind a window's own painting.
void setVerticalGradient(QWidget* window, const QColor& top, const QColor& bottom);

}  // namespace qv
