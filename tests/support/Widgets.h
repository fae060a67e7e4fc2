#pragma once
// Finding and driving a window's controls by object name, as a person would.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScrollArea>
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

// What a screen reader reads as the control's name (through the same
// accessibility interface Orca asks).
inline QString spokenName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// What a screen reader reads after the name: the control's description.
inline QString spokenDescription(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Description) : QString();
}

// Labels whose text changes are read as they are shown, not as they started.
inline void expectReadAsShown(std::initializer_list<QLabel*> labels) {
    for (QLabel* label : labels) {
        ASSERT_TRUE(label);
        EXPECT_EQ(spokenName(label).toStdString(), label->text().toStdString()) << label->objectName().toStdString();
    }
}

// A point of the widget in view with none of its children under it, or a
// null point.
inline QPoint bareSpot(QWidget* w) {
    const QRegion seen = w->visibleRegion();
    const QRect area = seen.boundingRect();
    for (int y = area.top() + 3; y < area.bottom() - 3; y += 3) {
        for (int x = area.left() + 3; x < area.right() - 3; x += 3) {
            if (seen.contains(QPoint(x, y)) && !w->childAt(x, y)) return {x, y};
        }
    }
    return {};
}

// Scrolls every scroll area holding the widget so that it is in view.
inline void bringIntoView(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* scroller = qobject_cast<QScrollArea*>(p)) scroller->ensureWidgetVisible(w);
    }
}

// The mouse moved as a person moves it (the window shown): onto the named
// control, whose hint shows in the status line, then onto a bare spot of
// the box that holds it and of the form around the box, which empty it.
inline void expectHintClearedAround(QWidget& window, QLabel* status, const char* name, const QString& hint) {
    QWidget* control = child(window, name);
    ASSERT_TRUE(control && status);
    bringIntoView(control);
    for (QWidget* background : {control->parentWidget(), control->parentWidget()->parentWidget()}) {
        QTest::mouseMove(control);
        EXPECT_EQ(status->text().toStdString(), hint.toStdString()) << name;
        const QPoint bare = bareSpot(background);
        ASSERT_FALSE(bare.isNull()) << "no bare spot around " << name;
        QTest::mouseMove(background, bare);
        EXPECT_EQ(status->text().toStdString(), "") << name << " then " << background->metaObject()->className();
    }
}

// The controls Tab stops on, in order, from the one with the focus round to
// it (at most 400 presses).
inline QList<QWidget*> tabStops() {
    QList<QWidget*> stops;
    QWidget* first = QApplication::focusWidget();
    for (QWidget* w = first; w && stops.size() < 400;) {
        stops << w;
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (w == first) break;
    }
    return stops;
}

// The control a screen reader announces for a focused widget: an editable
// combo box for its line edit.
inline QWidget* announced(QWidget* focused) {
    QWidget* parent = focused ? focused->parentWidget() : nullptr;
    return parent && parent->focusProxy() == focused ? parent : focused;
}

// Types text key by key; characters outside ASCII go one at a time, since
// QTest::keyClicks aborts on them.
inline void typeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace qv::test
