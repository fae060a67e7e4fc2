#pragma once
// The list of a result panel. Where a line is chosen (a record loaded, a line
// handed back), the view's activation of a line (a plain Return or Enter on
// the current line) chooses it as a double click does, and a screen reader finds
// the choice as the line's first action, named for what it does, beside the
// usual "Toggle" of the selection.
#include <QAccessible>
#include <QHash>
#include <QList>
#include <QListView>
#include <QString>

namespace qv {

class ResultListView : public QListView {
    Q_OBJECT
public:
    explicit ResultListView(QWidget* parent = nullptr);
    ~ResultListView() override;

    // The accessible name of the choice; empty (the default): the lines are
    // only selected, and Return does what it does in any list.
    void setChooseAction(const QString& name, const QString& description);
    QString chooseAction() const { return chooseAction_; }
    QString chooseDescription() const { return chooseDescription_; }

    // Selects the line and asks for it to be chosen; nothing for a row that
    // is not in the list or where lines are not chosen.
    void choose(int row);

    void setModel(QAbstractItemModel* model) override;

    // The accessible interface of a line, made once per row while the lines
    // stay (the screen reader refers to it by id).
    QAccessibleInterface* lineInterface(int row) const;

Q_SIGNALS:
    void chooseRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void forgetLineInterfaces();

    QString chooseAction_;
    QString chooseDescription_;
    mutable QHash<int, QAccessible::Id> lineIds_;
    QList<QMetaObject::Connection> modelWatch_;  // this view's own watch on its model
    bool ignoreActivation_ = false;               // in a click's release, or a Return with Shift, Ctrl or Alt
};

}  // namespace qv
