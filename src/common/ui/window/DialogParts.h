#pragma once
// Pieces the dialogs build alike: a button that Return never presses as a
// default, the hidden marker label, a wrapped text line, and the row of
// buttons at the bottom.
#include <QString>
#include <initializer_list>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace qv {

// Named, known to screen readers by its caption, never a default button: in a
// dialog, Return in a field does not press it; Return on the focused button
// does, as Space does.
QPushButton* DialogButton(QWidget* parent, const QString& name, const QString& caption);
// The hidden lblMemory of a dialog.
QLabel* AddMarkerLabel(QWidget* dialog);
// A label of the dialog's fixed text, wrapped to the dialog's width.
QLabel* WrappedText(QWidget* parent, const QString& text);
// A row under root whose buttons sit at the right.
QHBoxLayout* AddButtonRow(QBoxLayout* root);
// The same row holding these buttons, in this order.
QHBoxLayout* AddButtonRow(QBoxLayout* root, std::initializer_list<QPushButton*> buttons);

}  // namespace qv
