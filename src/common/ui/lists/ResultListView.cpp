/*
 * Turns a list view's activation of a line into a choice and gives each line an accessible
 * interface. A plain Return or Enter activates the current line and calls choose, which selects it
 * and emits chooseRequested; a mouse release or a modified Return sets ignoreActivation_, so their
 * activation chooses nothing. An accessibility factory, installed once, makes the view a list
 * whose children are LineAccessible objects, registered with Qt and cached by row in lineIds_.
 * They are deleted when the model is replaced, reset, relaid or gains or loses rows, and with the
 * view.
 */
#include "common/ui/lists/ResultListView.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <utility>

namespace qv {

namespace {

// One line: its text, place and selection, and its actions.
class LineAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    LineAccessible(ResultListView* view, int row) : view_(view), row_(row) {}

    // The QPointer becomes null once the view is destroyed; a missing model or a row at or past
    // the end also makes the line invalid, and text, rect, state and doAction check this before
    // reading the row.
    bool isValid() const override { return view_ && view_->model() && row_ < view_->model()->rowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return index().data(Qt::DisplayRole).toString();
    }

    QRect rect() const override {
        if (!isValid()) return {};
        QRect r = view_->visualRect(index());
        // visualRect is in viewport coordinates and assistive tools expect screen ones, so the
        // rectangle is moved by the viewport's global origin; an empty one stays empty.
        if (!r.isEmpty()) r.translate(view_->viewport()->mapToGlobal(QPoint(0, 0)));
        return r;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QModelIndex i = index();
        s.selectable = true;
        s.focusable = true;
        s.selected = view_->selectionModel() && view_->selectionModel()->isSelected(i);
        s.focused = view_->hasFocus() && view_->currentIndex() == i;
        if (!view_->viewport()->rect().intersects(view_->visualRect(i))) s.offscreen = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        QStringList names;
        // The choice comes first and only when the view has one: with a choice set the names are
        // the choice then Toggle, without it Toggle alone.
        if (view_ && !view_->chooseAction().isEmpty()) names << view_->chooseAction();
        names << toggleAction();
        return names;
    }

    QString localizedActionDescription(const QString& name) const override {
        if (view_ && name == view_->chooseAction()) return view_->chooseDescription();
        return QAccessibleActionInterface::localizedActionDescription(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        // Return is the choice's key because keyPressEvent turns a plain Return into choose.
        if (view_ && name == view_->chooseAction()) return {QStringLiteral("Return")};
        return {};
    }

    void doAction(const QString& name) override {
        if (!isValid()) return;
        if (name == toggleAction()) {
            view_->selectionModel()->select(index(), QItemSelectionModel::Toggle);
        } else if (name == view_->chooseAction()) {
            // choose checks the row again and does nothing when the view has no choice name.
            view_->choose(row_);
        }
    }

    int row() const { return row_; }
    const ResultListView* view() const { return view_; }

private:
    QModelIndex index() const { return view_->model()->index(row_, 0); }

    QPointer<ResultListView> view_;
    int row_;
};

// The list: its children are its lines.
class ListAccessible final : public QAccessibleWidget {
public:
    explicit ListAccessible(ResultListView* view) : QAccessibleWidget(view, QAccessible::List) {}

    int childCount() const override { return view()->model() ? view()->model()->rowCount() : 0; }

    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? view()->lineInterface(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* line = dynamic_cast<const LineAccessible*>(child);
        // Only a line of this very view whose row is still in the model has an index; any other
        // interface gives -1.
        return line && line->view() == view() && line->row() < childCount() ? line->row() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // x and y are screen coordinates, mapped to the viewport before the hit test; blank area
        // gives no child.
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

private:
    ResultListView* view() const { return static_cast<ResultListView*>(widget()); }
};

QAccessibleInterface* resultListAccessible(const QString&, QObject* object) {
    // The exact class is matched, so a subclass of ResultListView gets Qt's default interface
    // instead of ListAccessible.
    if (object && object->metaObject() == &ResultListView::staticMetaObject) {
        return new ListAccessible(static_cast<ResultListView*>(object));
    }
    return nullptr;
}

}  // namespace

ResultListView::ResultListView(QWidget* parent) : QListView(parent) {
    // A function-local static installs the factory once per process, when the first view is built.
    static const bool installed = (QAccessible::installFactory(resultListAccessible), true);
    Q_UNUSED(installed);
    // Return and Enter on the current line come as the view's own activation.
    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        // QListView emits activated from inside its own event handlers, so the flag set around
        // those calls below decides here.
        if (!ignoreActivation_) choose(index.row());
    });
}

ResultListView::~ResultListView() { forgetLineInterfaces(); }

void ResultListView::setChooseAction(const QString& name, const QString& description) {
    chooseAction_ = name;
    chooseDescription_ = description;
}

void ResultListView::choose(int row) {
    if (chooseAction_.isEmpty() || !model() || row < 0 || row >= model()->rowCount()) return;
    const QModelIndex index = model()->index(row, 0);
    // The signal carries no row: receivers read the selection set here, where this line becomes
    // the single selected and current one.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
    Q_EMIT chooseRequested();
}

void ResultListView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only a plain Return or Enter (the keypad's too) chooses: the view also
    // activates the line on Shift, Ctrl or Alt with them.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    {
        // The keypad's Enter carries KeypadModifier, masked out above, so alone it is plain;
        // Shift+Return is not, and the flag makes the base handler's activation of it choose
        // nothing before the rollback restores the earlier value.
        const QScopedValueRollback<bool> pressing(ignoreActivation_, enter && !plain);
        QListView::keyPressEvent(event);
    }
    // The view passes Return on once it has activated the line: where lines
    // are chosen, it is taken here, or a dialog would press its default button.
    if (enter && plain && !chooseAction_.isEmpty()) event->accept();
}

void ResultListView::mouseReleaseEvent(QMouseEvent* event) {
    // A desktop set to open items at one click activates the line on this
    // release: here a click only selects, and a double click chooses.
    const QScopedValueRollback<bool> releasing(ignoreActivation_, true);
    QListView::mouseReleaseEvent(event);
}

void ResultListView::setModel(QAbstractItemModel* model) {
    // The same model again: the view follows it already.
    if (model == this->model()) return;
    // The old model's connections are cut and the list emptied in one step, so a later setModel
    // never disconnects them twice.
    for (const QMetaObject::Connection& c : std::exchange(modelWatch_, {})) disconnect(c);
    forgetLineInterfaces();
    QListView::setModel(model);
    if (!model) return;
    // A line's interface stands for its row: new or moved rows make new ones.
    const auto forget = [this] { forgetLineInterfaces(); };
    // The about-to signals drop the lines before the rows change; a change of data keeps them,
    // since a line reads its text anew on each call.
    modelWatch_ = {connect(model, &QAbstractItemModel::modelAboutToBeReset, this, forget),
                   connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, forget),
                   connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, forget),
                   connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget)};
}

QAccessibleInterface* ResultListView::lineInterface(int row) const {
    if (const auto found = lineIds_.constFind(row); found != lineIds_.constEnd()) {
        // An id deleted elsewhere no longer resolves, and the row falls through to a new
        // interface.
        if (QAccessibleInterface* known = QAccessible::accessibleInterface(*found)) return known;
    }
    auto* line = new LineAccessible(const_cast<ResultListView*>(this), row);
    lineIds_.insert(row, QAccessible::registerAccessibleInterface(line));
    return line;
}

void ResultListView::forgetLineInterfaces() {
    const QHash<int, QAccessible::Id> ids = std::exchange(lineIds_, {});
    for (const QAccessible::Id id : ids) QAccessible::deleteAccessibleInterface(id);
}

}  // namespace qv
