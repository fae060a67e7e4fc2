#pragma once
// Finding and driving a window's controls by object name, as a person would.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <QtTest/QTest>
#include <functional>

#include <gtest/gtest.h>

#include "support/Fakes.h"

namespace qv::test {

// The named child, or a test failure and nullptr.
template <typename T = QWidget>
T* child(const QObject& root, const char* name) {
    T* w = root.findChild<T*>(QString::fromLatin1(name));
    if (!w) ADD_FAILURE() << "no control named " << name;
    return w;
}

// Clicks the named button; false (and a test failure) when there is none.
inline bool click(const QObject& root, const char* name) {
    auto* button = child<QAbstractButton>(root, name);
    if (!button) return false;
    button->click();
    return true;
}

// Queues the answer to the next modal dialog: the dialog must carry that
// object name; script (if any) drives it, and the dialog is then rejected
// unless the script closed it.
inline void expectDialog(FakeDialogs& dialogs, const QString& objectName,
                         std::function<void(QDialog&)> script = {}) {
    dialogs.modalScripts.push_back([objectName, script](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), objectName);
        if (script) script(dialog);
        return dialog.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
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
