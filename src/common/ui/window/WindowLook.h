#pragma once
// The look shared by the fixed windows (login, menu, boxes, help viewer): fixed size without border icons,
// pictures and fonts.
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace qv {

// A fixed client size, a title bar and no border icons.
void setFixedWindowLook(QWidget* window, QSize clientSize);
// Moves a top-level window to the centre of its screen.
void centreOnScreen(QWidget* window);
// A picture with no action.
QLabel* addPicture(QWidget* parent, const QString& name, const QPixmap& picture);
// A white rounded rectangle behind a picture.
void addWhitePlate(QWidget* parent, const QRect& area);
// Liberation Sans (the metric twin of Arial) in points.
QFont sansFont(int pointSize, bool bold);
// A label placed at x, y; a screen reader reads the text it shows.
QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, int x, int y);

}  // namespace qv
