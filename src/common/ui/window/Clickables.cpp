/*
 * Builds the clickable pieces the boxes and menu place by hand: a link-styled button, an icon and
 * link pair, a close button and a window gradient. LinkButton paints its own text in its colour
 * field, and addLinkRow recolours it from the signals of both the link and the icon beside it. The
 * rows and the close button are placed with move() and setGeometry(), not layouts. The gradient is
 * an event filter owned by the window it paints.
 */
#include "common/ui/window/Clickables.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include "common/ui/window/DialogParts.h"

namespace qv {

LinkButton::LinkButton(const QString& name, const QString& text, int pointSize, QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(name);
    setText(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the link, but a mouse click gives it no focus.
    setFocusPolicy(Qt::TabFocus);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(pointSize);
    f.setUnderline(true);
    setFont(f);
    // addLinkRow reads this height to centre the link beside its icon, so the size must be set
    // before it is moved.
    resize(sizeHint());
}

QSize LinkButton::sizeHint() const {
    const QFontMetrics fm(font());
    // The text's size plus 4 px each way: text 80 px wide and 17 px high gives 84×21.
    return {fm.horizontalAdvance(text()) + 4, fm.height() + 4};
}

void LinkButton::setColor(const QColor& color) {
    color_ = color;
    update();
}

void LinkButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(color_);
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
    // paintEvent draws everything itself, so the focus frame is drawn here too; the -1 keeps its
    // right and bottom edges inside the widget.
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

LinkRow addLinkRow(QWidget* parent, const QString& iconName, const QPixmap& picture, const QString& iconHint,
                   const QString& linkText, QPoint at, std::function<void()> action) {
    LinkRow row{new ImageButton(iconName, picture, iconHint, parent),
                new LinkButton(QStringLiteral("lnkWeb"), linkText, 14, parent)};
    row.icon->move(at);
    // The link sits 10 px right of the icon and is centred on it: an icon 32 px high and a link 21
    // px high give a y offset of (32 - 21) / 2 = 5.
    row.link->move(at.x() + row.icon->width() + 10, at.y() + (row.icon->height() - row.link->height()) / 2);
    LinkButton* link = row.link;
    // Applied to both sources, so pressing either one recolours the same link; the link is the
    // context object, so the connections go away with it.
    auto wire = [link, action](QAbstractButton* source) {
        QObject::connect(source, &QAbstractButton::pressed, link, [link] { link->setColor(LinkButton::kHeld); });
        QObject::connect(source, &QAbstractButton::released, link, [link] { link->setColor(LinkButton::kNormal); });
        // The colour goes back before action() runs, which may open a modal box and not return at
        // once.
        QObject::connect(source, &QAbstractButton::clicked, link, [link, action] {
            link->setColor(LinkButton::kNormal);
            action();
        });
    };
    wire(row.link);
    wire(row.icon);
    return row;
}

QPushButton* addCloseButton(QDialog* box, QPoint at) {
    QPushButton* button = DialogButton(box, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    button->setGeometry(QRect(at, QSize(100, 32)));
    QObject::connect(button, &QPushButton::clicked, box, &QDialog::accept);
    return button;
}

namespace {
// Fills the window on its Paint event and returns false, so the window's own painting then draws
// over the gradient.
class GradientPainter final : public QObject {
public:
    GradientPainter(QWidget* window, QColor top, QColor bottom) : QObject(window), top_(top), bottom_(bottom) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(watched);
            QPainter p(w);
            // The gradient is rebuilt on each paint from the current height, so after a resize it
            // still spans the whole window.
            QLinearGradient g(0, 0, 0, w->height());
            g.setColorAt(0, top_);
            g.setColorAt(1, bottom_);
            p.fillRect(w->rect(), g);
        }
        return false;
    }

private:
    QColor top_, bottom_;
};
}  // namespace

void setVerticalGradient(QWidget* window, const QColor& top, const QColor& bottom) {
    window->installEventFilter(new GradientPainter(window, top, bottom));
}

}  // namespace qv
