#pragma once
// Finding and driving a window's controls by object name, as a person would.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qv::test {

// The named child, or a test failure and nullptr.
template <typename T = QWidget>
T* child(const QObject& root, const char* name) {
    T* w = root.findChild<T*>(QString::fromLatin1(name));
    if (!w) ADD_FAILURE() << "no control named " << name;
    return w;
}

// Shows a window and waits until it is active, so focus can be tested.
inline bool showActive(QWidget& w) {
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// Types text key by key; characters outside ASCII go one at a time, since
// QTest::keyClicks aborts on them.
inline void typeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace qv::test
