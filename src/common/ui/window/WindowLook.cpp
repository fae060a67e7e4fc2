/*
 * Small helpers for the look of the fixed windows: window flags and a fixed size, centring on the
 * screen, plain picture, plate and label children, and the shared sans font.
 */
#include "common/ui/window/WindowLook.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace qv {

void setFixedWindowLook(QWidget* window, QSize clientSize) {
    // A QDialog keeps the Dialog type; CustomizeWindowHint with only WindowTitleHint asks for a
    // title bar without the usual buttons.
    const Qt::WindowFlags type = qobject_cast<QDialog*>(window) ? Qt::Dialog : Qt::Window;
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(clientSize);
}

void centreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame rectangle is centred, so the title bar counts in the centring; with no screen at
    // all the window is left where it is.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QLabel* addPicture(QWidget* parent, const QString& name, const QPixmap& picture) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    label->resize(picture.size());
    return label;
}

void addWhitePlate(QWidget* parent, const QRect& area) {
    auto* plate = new QLabel(parent);
    plate->setGeometry(area);
    plate->setStyleSheet(QStringLiteral("background: white; border-radius: 6px;"));
}

QFont sansFont(int pointSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    // Sizes the label to its text so that the text is not cut off.
    label->adjustSize();
    return label;
}

}  // namespace qv
