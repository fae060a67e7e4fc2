#pragma once
// The ways a person or a tool puts a whole text into a line edit, each as it
// reaches the edit: both pastes by their keys, the context menu's Paste, the
// X selection's middle click, a drop, and an accessibility tool's insert or
// new value.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include <gtest/gtest.h>

#include "common/ui/input/FieldRules.h"
#include "common/ui/input/XSelection.h"
#include "support/Widgets.h"

namespace qv::test {

// The X selection holding a text while it lives, whether or not the platform
// keeps one (the offscreen platform does not).
class HeldSelection final : public XSelection {
public:
    explicit HeldSelection(QString text) : text_(std::move(text)) { setXSelection(this); }
    ~HeldSelection() override { setXSelection(nullptr); }
    HeldSelection(const HeldSelection&) = delete;
    HeldSelection& operator=(const HeldSelection&) = delete;
    bool available() const override { return true; }
    QString text() const override { return text_; }

private:
    QString text_;
};

// Pastes through the field's context menu, as a right click and "Incolla"
// would; the text right after the paste (closing the menu may leave the field).
inline QString menuPaste(QLineEdit* edit) {
    QString pasted;
    QTimer::singleShot(0, [edit, &pasted] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = StandardEditAction(*menu, "&Paste");
        if (paste) paste->trigger();
        pasted = edit->text();
        menu->close();
        ASSERT_NE(paste, nullptr);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(edit, &event);
    // The offscreen platform leaves no window active once a popup closes; a
    // desktop gives the activation back to the field's window.
    EXPECT_TRUE(showActive(*edit->window()));
    return pasted;
}

// Drops a text from another program at the end of the edit.
inline void dropText(QLineEdit* edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at(edit->width() - 2, edit->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &event);
}

inline void accessibleInsert(QLineEdit* edit, const QString& text) {
    QAccessible::queryAccessibleInterface(edit)->editableTextInterface()->insertText(int(edit->text().size()), text);
}

inline void accessibleValue(QLineEdit* edit, const QString& text) {
    QAccessible::queryAccessibleInterface(edit)->setText(QAccessible::Value, edit->text() + text);
}

// A way in: puts the text at the end of the edit's text.
struct TextRoute {
    const char* name;
    std::function<void(QLineEdit*, const QString&)> put;
};

inline std::vector<TextRoute> allTextRoutes() {
    const auto byKey = [](Qt::Key key, Qt::KeyboardModifiers mods) {
        return [key, mods](QLineEdit* edit, const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            edit->end(false);
            QTest::keyClick(edit, key, mods);
        };
    };
    return {
        {"Ctrl+V", byKey(Qt::Key_V, Qt::ControlModifier)},
        {"Shift+Insert", byKey(Qt::Key_Insert, Qt::ShiftModifier)},
        {"menu",
         [](QLineEdit* edit, const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             edit->end(false);
             menuPaste(edit);
         }},
        {"middle click",
         [](QLineEdit* edit, const QString& text) {
             const HeldSelection selection(text);
             QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(edit->width() - 2, edit->height() / 2));
         }},
        {"drop", dropText},
        {"accessible insert", accessibleInsert},
        {"accessible value", accessibleValue},
    };
}

}  // namespace qv::test
