/*
 * Computes a window's Tab chain. Reader walks the widget tree depth-first: first the children a
 * layout places, in the layout's row and column order, then the remaining children, sorted by
 * position. It collects every widget whose focus policy includes Tab. A visited set keeps each
 * widget once, so a widget reached through a layout is not taken again as a loose child.
 * TabInReadingOrder installs, once per window, a filter that chains setTabOrder over that list on
 * every Show.
 */
#include "common/ui/window/TabOrder.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QScrollArea>
#include <QSet>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <tuple>

namespace qv {

namespace {

// StrongFocus and WheelFocus both contain the TabFocus bit; ClickFocus or NoFocus alone do not.
bool isTabStop(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

class Reader {
public:
    explicit Reader(QWidget* window) : window_(window) {}

    QList<QWidget*> read() {
        container(window_);
        return stops_;
    }

private:
    // A widget's children: those its layout places, in the layout's order,
    // then those placed by hand, by where they stand.
    void container(QWidget* w) {
        // The layout goes first so that its widgets are already marked visited when the loose
        // children are gathered.
        if (QLayout* layout = w->layout()) this->layout(layout);
        QList<QWidget*> loose;
        for (QObject* child : w->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && !widget->isWindow() && !visited_.contains(widget)) loose << widget;
        }
        // The sort is by y, then x: two children at (300, 10) and (20, 10) come as the one at x 20
        // first. The stable sort keeps creation order for exact ties.
        std::stable_sort(loose.begin(), loose.end(), [](const QWidget* a, const QWidget* b) {
            return std::make_tuple(a->y(), a->x()) < std::make_tuple(b->y(), b->x());
        });
        for (QWidget* widget : loose) visit(widget);
    }

    void layout(QLayout* layout) {
        struct Placed {
            int row;
            int column;
            QLayoutItem* item;
        };
        QList<Placed> items;
        for (int i = 0; i < layout->count(); ++i) {
            // A box layout keeps its index as the row with column 0, so its items stay in
            // insertion order.
            int row = i;
            int column = 0;
            if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
                int rowSpan = 0;
                int columnSpan = 0;
                // Spans are read but ignored: an item is placed by its top-left cell.
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
                QFormLayout::ItemRole role = QFormLayout::LabelRole;
                form->getItemPosition(i, &row, &role);
                // The role becomes the column, so in a form row the label comes before its field.
                column = int(role);
            }
            items.append({row, column, layout->itemAt(i)});
        }
        std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
            return std::make_tuple(a.row, a.column) < std::make_tuple(b.row, b.column);
        });
        // A box laid out right to left or bottom to top reads the other way.
        if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
            const QBoxLayout::Direction d = box->direction();
            if (d == QBoxLayout::RightToLeft || d == QBoxLayout::BottomToTop) std::reverse(items.begin(), items.end());
        }
        for (const Placed& placed : items) {
            if (QWidget* widget = placed.item->widget()) {
                // An item that is neither a widget nor a layout, such as a spacer, is skipped.
                if (!widget->isWindow()) visit(widget);
            } else if (QLayout* inner = placed.item->layout()) {
                this->layout(inner);
            }
        }
    }

    void visit(QWidget* w) {
        if (visited_.contains(w)) return;
        visited_.insert(w);
        // A control is one stop: what it holds keeps its own order.
        if (isTabStop(w)) stops_ << w;
        if (auto* scroller = qobject_cast<QScrollArea*>(w)) {
            // The content widget is a child of the viewport, not of the scroll area, so it is
            // reached through widget(). The return skips the scroll area's own children.
            if (QWidget* inner = scroller->widget()) visit(inner);
            return;
        }
        if (!isTabStop(w)) container(w);
    }

    QWidget* window_;
    QSet<QWidget*> visited_;
    QList<QWidget*> stops_;
};

void applyOrder(QWidget* window) {
    const QList<QWidget*> stops = ReadingOrder(window);
    // Stops A, B and C give A→B and B→C; fewer than two stops set nothing.
    for (qsizetype i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

const char* const kOrderedProperty = "qvTabInReadingOrder";

class OrderOnShow final : public QObject {
public:
    // Parented to the window, the filter is freed with it.
    explicit OrderOnShow(QWidget* window) : QObject(window), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) applyOrder(window_);
        // The base result is returned, so the Show event still reaches the window after the order
        // is applied.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
};

}  // namespace

QList<QWidget*> ReadingOrder(QWidget* window) { return window ? Reader(window).read() : QList<QWidget*>(); }

void TabInReadingOrder(QWidget* window) {
    // The property marks a window that already has the filter, so a repeated call does not add a
    // second one.
    if (!window || window->property(kOrderedProperty).toBool()) return;
    window->setProperty(kOrderedProperty, true);
    window->installEventFilter(new OrderOnShow(window));
}

}  // namespace qv
