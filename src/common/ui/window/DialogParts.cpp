/*
 * Makes the pieces every dialog builds alike. DialogButton turns off both default flags and
 * installs a ReturnPresses filter, parented to the button, that clicks the button on Return or
 * Enter. The rest are plain factories.
 */
#include "common/ui/window/DialogParts.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace qv {

namespace {
// Return on the focused button presses it, as Space does (a button that is
// not a default one would otherwise ignore Return).
class ReturnPresses final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // click() emits clicked as a Space press would, and returning true keeps the key
                // from the dialog's own Return handling.
                static_cast<QPushButton*>(watched)->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

QPushButton* DialogButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    // With both flags off, QDialog never picks this button as the one that Return in a field
    // presses.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->installEventFilter(new ReturnPresses(b));
    return b;
}

QLabel* AddMarkerLabel(QWidget* dialog) {
    auto* label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("lblMemory"));
    label->hide();
    return label;
}

QLabel* WrappedText(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QHBoxLayout* AddButtonRow(QBoxLayout* root) {
    auto* row = new QHBoxLayout;
    root->addLayout(row);
    // The stretch goes in first, so every button added later sits at the right.
    row->addStretch();
    return row;
}

QHBoxLayout* AddButtonRow(QBoxLayout* root, std::initializer_list<QPushButton*> buttons) {
    QHBoxLayout* row = AddButtonRow(root);
    for (QPushButton* b : buttons) row->addWidget(b);
    return row;
}

}  // namespace qv
