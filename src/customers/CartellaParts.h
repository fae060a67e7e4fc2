#pragma once
// Pieces the small dialogs of the customer registry (attachments, folder,
// recontact list) build alike: a button that Return never presses as a
// default, the hidden marker label, and the row of buttons at the bottom.
#include <QString>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace qv {

// Named, known to screen readers by its caption, never a default button.
QPushButton* DialogButton(QWidget* parent, const QString& name, const QString& caption);
// The hidden lblMemory of a dialog.
QLabel* AddMarkerLabel(QWidget* dialog);
// A row under root whose buttons sit at the right.
QHBoxLayout* AddButtonRow(QBoxLayout* root);

}  // namespace qv
