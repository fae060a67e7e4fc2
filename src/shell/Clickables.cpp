/*
 * Implements the picture and link buttons, a helper that wires a link row's colours and action, a
 * plain push-button factory, and a gradient background. ImageButton and LinkButton paint
 * everything themselves and add a dotted highlight frame while focused. bindLink connects press,
 * release and click on the link, and on its icon when there is one, so both recolour the link.
 * setVerticalGradient installs an event filter that paints the gradient before the window's own
 * painting.
 */
#include "shell/Clickables.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace qv {

ImageButton::ImageButton(const QString& name, const QPixmap& picture, const QString& accessibleName,
                         QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
    setObjectName(name);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // The button starts at the picture's device-independent size, which sizeHint returns.
    resize(sizeHint());
}

QSize ImageButton::sizeHint() const { return picture_.deviceIndependentSize().toSize(); }

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched over the whole button; smooth transform softens the scaling when
    // the sizes differ.
    p.drawPixmap(rect(), picture_);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        // The 2-pixel pen is inset by one pixel so the focus frame is not clipped at the edges.
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

LinkButton::LinkButton(const QString& name, const QString& text, int pointSize, QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(name);
    setText(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(pointSize);
    f.setUnderline(true);
    setFont(f);
    resize(sizeHint());
}

QSize LinkButton::sizeHint() const {
    const QFontMetrics fm(font());
    // Four pixels are added to each dimension for the focus frame. Text 100 pixels wide and 16
    // high gives a 104×20 hint.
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
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // Shrinking the right and bottom by one keeps the 1-pixel frame inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void bindLink(LinkButton* link, ImageButton* icon, std::function<void()> action) {
    // Each connection uses link as its context object, so it ends when the link is destroyed.
    auto wire = [link, action](QAbstractButton* source) {
        QObject::connect(source, &QAbstractButton::pressed, link, [link] { link->setColor(LinkButton::kHeld); });
        QObject::connect(source, &QAbstractButton::released, link, [link] { link->setColor(LinkButton::kNormal); });
        QObject::connect(source, &QAbstractButton::clicked, link, [link, action] {
            // The colour is reset before the action runs, so the link is already dark blue while
            // the action executes.
            link->setColor(LinkButton::kNormal);
            action();
        });
    };
    wire(link);
    // With a null icon, only the link text reacts.
    if (icon) wire(icon);
}

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    // Neither auto-default nor default, so pressing Return in a dialog never triggers this button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

namespace {
class GradientPainter final : public QObject {
public:
    GradientPainter(QWidget* window, QColor top, QColor bottom) : QObject(window), top_(top), bottom_(bottom) {}

    // Paints on the Paint event and returns false, so the widget's own paintEvent still runs and
    // draws on top of the gradient.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(watched);
            QPainter p(w);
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
    // The filter is the window's child, so it is deleted along with the window.
    window->installEventFilter(new GradientPainter(window, top, bottom));
}

}  // namespace qv
