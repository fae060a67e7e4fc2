#pragma once
// Tab goes through a window's controls in reading order, one rule for every
// window: as the window's layouts place them (a row left to right, a column
// top to bottom, a grid row by row, so the boxes of a left column come before
// those of the right one) and, where controls are placed by hand, by where
// they stand (top to bottom, then left to right). A control that holds
// others (a combo box, a calendar, a list) keeps its own inner order.
//
//   TabInReadingOrder(this);  // in the window's constructor
//
// The order is set each time the window is shown, so the controls made after
// the call, and those a window built on another adds (a picker's own panel),
// take their places.
// Return's focus chain is the field rules' own (FieldRules.h) and stays as
// each window declares it.
#include <QList>

class QWidget;

namespace qv {

// The window's Tab stops in reading order, hidden and disabled ones included.
QList<QWidget*> ReadingOrder(QWidget* window);

// Sets the Tab chain of the window to its ReadingOrder each time it is shown.
void TabInReadingOrder(QWidget* window);

}  // namespace qv
