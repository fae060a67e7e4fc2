#pragma once
// A save as the office meets it: text pasted into the field being typed in,
// texts that came from the file, and the amounts a save must refuse.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "common/records/RecordBuffer.h"
#include "common/ui/card/CardWindow.h"
#include "support/Fakes.h"

namespace qv::test {

// Pastes over the field's whole text, the focus staying in the field: what
// the context menu's Paste does, which no key filter sees.
inline void pasteInto(QWidget* field, const QString& text) {
    auto* combo = qobject_cast<QComboBox*>(field);
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
    ASSERT_TRUE(edit) << field->objectName().toStdString();
    field->setFocus();
    edit->selectAll();
    edit->insert(text);
}

// What the card shows becomes what it read from the file (the month of a
// record written elsewhere); the card stays a new one.
inline void loadAsStored(CardWindow& card) {
    RecordBuffer record(*card.spec().layout);
    card.card().storeInto(record);
    card.card().loadRecord(record, 1);
    card.position()->clear();
}

// Pasted amounts that are not numbers: leaving the field shows "0,00", a
// save refuses them.
inline const QStringList kNotAmounts = {QStringLiteral("12.50"), QStringLiteral("12a"), QStringLiteral("1,2,3")};
// Sixteen digits, past the typing cap (an accessibility tool sets the text
// whole): with its ",00" it fits no 15-character amount field.
inline const QString kTooLongAmount = QStringLiteral("1000000000000000");

// Records every box as FakeDialogs does and, as a real box does, takes the
// activation from the window while it is open: the field being typed in
// sees the focus go and come back.
class ActivatingDialogs : public FakeDialogs {
public:
    void message(QWidget* parent, MessageKind kind, const QString& text) override {
        FakeDialogs::message(parent, kind, text);
        QWidget box;
        box.show();
        box.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        box.close();
        if (QWidget* window = parent ? parent->window() : nullptr) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
    }
};

}  // namespace qv::test
