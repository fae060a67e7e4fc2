#pragma once
// Link texts and link rows of the boxes, the menu and the help viewer. A link is a button,
// so that the keyboard and screen readers reach it like any other button; it
// takes no focus on a mouse click and shows a hand cursor. The clickable
// pictures are common/ui/window/ImageButton.h.
#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <functional>

#include "common/ui/window/ImageButton.h"

class QDialog;
class QPushButton;

namespace qv {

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
