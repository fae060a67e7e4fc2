#pragma once
// Clickable pictures and link texts. Both are buttons, so that the keyboard
// and screen readers reach them like any other button; they take no focus on
// a mouse click and show a hand cursor.
#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <functional>

class QPushButton;

namespace qv {

// A picture that acts as a button. The accessible name is the hint text.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    ImageButton(const QString& name, const QPixmap& picture, const QString& accessibleName, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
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

// Wires a link and its icon: pressing either turns the link orange, releasing
// turns it dark blue, and a click sets dark blue and runs the action.
void bindLink(LinkButton* link, ImageButton* icon, std::function<void()> action);

// A push button that Return never clicks as a default button.
QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent);

// Paints a vertical gradient behind a window's own painting.
void setVerticalGradient(QWidget* window, const QColor& top, const QColor& bottom);

}  // namespace qv
