/*
 * Builds the small widgets and button rows the dialogs share; each helper parents its widget to
 * the given one and returns it for further setup.
 */
#include "common/ui/DialogParts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qv {

QPushButton* DialogButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    // Neither auto-default nor default, so Return never presses this button by itself.
    b->setAutoDefault(false);
    b->setDefault(false);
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
    // The stretch goes in first, so buttons added afterwards sit at the right.
    row->addStretch();
    return row;
}

QHBoxLayout* AddButtonRow(QBoxLayout* root, std::initializer_list<QPushButton*> buttons) {
    QHBoxLayout* row = AddButtonRow(root);
    for (QPushButton* b : buttons) row->addWidget(b);
    return row;
}

}  // namespace qv
