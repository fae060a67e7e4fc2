#pragma once
// What every register card built on CardWindow must do, checked the same way
// for each card: every record field bound once and round-tripping through
// the file, every command connected, the Return chain the declared one, and
// the save checks running in their order, each with its box, text and focus,
// and writing nothing; New and every load leaving no field anything to undo.
//
// A card joins with one file per test program (include this header from that
// file only):
//
//   INSTANTIATE_TEST_SUITE_P(Staff, CardConformance, ::testing::Values(CardCase{
//       .name = "Istruttori",
//       .make = [] { return new TfrmIstruttori; },
//       .returnChain = {"txtCognome", ...},
//       .fillValid = [](CardWindow& w) { ... },
//   }));
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "common/records/RecordBuffer.h"
#include "common/ui/card/CardWindow.h"
#include "support/Fakes.h"
#include "support/TabStops.h"
#include "support/Widgets.h"

namespace qv::test {

struct CardCase {
    const char* name;
    // A fresh card, ready to save (a yearly card: its year and file set).
    std::function<CardWindow*()> make;
    // The Return chain as the card's description declares it, by control name.
    QStringList returnChain;
    // Puts values that pass every save check.
    std::function<void(CardWindow&)> fillValid;
    // How to make save check k fail, where clearing its focus field is not
    // the way (a date that does not exist, a wrong interval).
    std::map<int, std::function<void(CardWindow&)>> breakCheck = {};
    // Buttons whose windows come with a later register.
    QStringList notYetConnected = {};
};

inline void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class CardConformance : public SeamTest, public ::testing::WithParamInterface<CardCase> {
protected:
    CardConformance() : window_(GetParam().make()) {}
    CardWindow& window() { return *window_; }

    // Makes check k fail: the card's own way, or by emptying its field.
    void breakCheck(int k) {
        const CardCase& c = GetParam();
        if (const auto it = c.breakCheck.find(k); it != c.breakCheck.end()) {
            it->second(window());
            return;
        }
        const int field = window().spec().checks[size_t(k)].focus;
        ASSERT_NE(field, kNoField) << "check " << k << " needs its own way to fail";
        window().form().setText(field, QString());
    }

private:
    std::unique_ptr<CardWindow> window_;
};

// Each record field shows in one control, and a record loaded into the card
// shows whole and comes back out byte for byte in every field.
TEST_P(CardConformance, EveryFieldRoundTripsThroughTheCard) {
    const RecordLayout& layout = *window().spec().layout;
    RecordBuffer record(layout);
    std::vector<int> seen(size_t(layout.fieldCount()), 0);
    for (const CardBinding& b : window().form().bindings()) {
        ++seen[size_t(b.field)];
        const QString text = qobject_cast<QCheckBox*>(b.control)
                                 ? QStringLiteral("Sì")
                                 : (QStringLiteral("v%1-").arg(b.field) + QString(250, QLatin1Char('x'))).left(layout.width(b.field));
        record.setText(b.field, text);
    }
    for (int f = 0; f < layout.fieldCount(); ++f) EXPECT_EQ(seen[size_t(f)], 1) << "record field " << f;
    window().card().loadRecord(record, 7);
    for (const CardBinding& b : window().form().bindings()) {
        if (qobject_cast<QCheckBox*>(b.control)) continue;
        EXPECT_EQ(window().form().text(b.field), record.text(b.field)) << "a loaded field shows its whole text: "
                                                                        << layout.name(b.field);
    }
    RecordBuffer back(layout);
    window().card().storeInto(back);
    for (int f = 0; f < layout.fieldCount(); ++f) {
        EXPECT_EQ(back.text(f), record.text(f)) << "record field " << f << " (" << layout.name(f) << ")";
    }
    EXPECT_EQ(window().position()->text(), QStringLiteral("7"));
}

// No button of the card is left without an action.
TEST_P(CardConformance, EveryCommandIsConnected) {
    EXPECT_EQ(window().unconnected(), GetParam().notYetConnected);
    const auto& c = window().commands();
    for (QAbstractButton* b : {c.first, c.previous, c.next, c.last, c.newCard, c.save, window().cmdGuida(),
                               window().cmdEsci()}) {
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
    }
    EXPECT_EQ(c.duplicate != nullptr, window().spec().duplicate);
}

// Return walks the declared chain and comes back to its start.
TEST_P(CardConformance, ReturnWalksTheDeclaredChain) {
    QStringList chain;
    for (QWidget* w : window().form().returnChain()) chain << w->objectName();
    EXPECT_EQ(chain, GetParam().returnChain);
    ASSERT_TRUE(showActive(window()));
    const auto& fields = window().form().returnChain();
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i]->setFocus();
        QTest::keyClick(fields[i], Qt::Key_Return);
        EXPECT_TRUE(fields[(i + 1) % fields.size()]->hasFocus()) << "after " << chain[qsizetype(i)].toStdString();
    }
}

// With checks k and after all failing, check k speaks: its box, its text, its
// focus, and nothing is written. A valid card then saves.
TEST_P(CardConformance, SaveChecksRunInTheirOrder) {
    const auto& checks = window().spec().checks;
    ASSERT_TRUE(showActive(window()));
    const QString file = window().spec().file();
    for (int k = int(checks.size()) - 1; k >= 0; --k) {
        SCOPED_TRACE(::testing::Message() << "check " << k);
        window().card().newCard();
        GetParam().fillValid(window());
        for (int j = int(checks.size()) - 1; j >= k; --j) breakCheck(j);
        dialogs.messages.clear();
        window().commands().save->click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0], (Message{checks[size_t(k)].kind, checks[size_t(k)].text()}));
        if (checks[size_t(k)].focus != kNoField) {
            QWidget* focus = window().form().control(checks[size_t(k)].focus);
            EXPECT_TRUE(focus->hasFocus()) << focus->objectName().toStdString();
        }
        EXPECT_FALSE(QFile::exists(file)) << "a failed check writes nothing";
        EXPECT_EQ(window().position()->text(), QString());
    }
    window().card().newCard();
    GetParam().fillValid(window());
    dialogs.messages.clear();
    window().commands().save->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(window().position()->text(), QStringLiteral("1"));
}

// New and every load leave each field with nothing to undo or redo: Ctrl+Z
// on a new card must not bring back the last record's data, nor what was
// typed over it, into a card that is then saved.
TEST_P(CardConformance, NewAndLoadLeaveNothingToUndo) {
    const RecordLayout& layout = *window().spec().layout;
    RecordBuffer shown(layout);
    for (int f = 0; f < layout.fieldCount(); ++f) shown.setText(f, QStringLiteral("r%1").arg(f));
    const struct {
        const char* what;
        std::function<void(CardWindow&)> replace;
    } ways[] = {
        {"New", [](CardWindow& w) { w.commands().newCard->click(); }},
        {"a load", [&shown](CardWindow& w) { w.card().loadRecord(shown, 3); }},
    };
    ASSERT_TRUE(showActive(window()));
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        window().card().loadRecord(shown, 2);
        std::vector<QLineEdit*> edits;
        for (const CardBinding& b : window().form().bindings()) {
            auto* edit = qobject_cast<QLineEdit*>(b.control);
            if (auto* combo = qobject_cast<QComboBox*>(b.control)) edit = combo->lineEdit();
            if (!edit || edit->isReadOnly()) continue;
            edit->insert(QStringLiteral("9"));  // the user's own edit, over the record's text
            edits.push_back(edit);
        }
        ASSERT_FALSE(edits.empty());
        way.replace(window());
        for (QLineEdit* edit : edits) {
            const QString before = edit->text();
            EXPECT_FALSE(edit->isUndoAvailable() || edit->isRedoAvailable()) << edit->objectName().toStdString();
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(edit->text(), before) << edit->objectName().toStdString();
        }
    }
}

// The position's number reaches screen readers, not only the eye.
TEST_P(CardConformance, ThePositionIsReadAloud) {
    RecordBuffer record(*window().spec().layout);
    window().card().loadRecord(record, 12);
    EXPECT_TRUE(window().position()->accessibleName().endsWith(QStringLiteral(" 12")))
        << window().position()->accessibleName().toStdString();
    window().card().newCard();
    EXPECT_FALSE(window().position()->accessibleName().contains(QStringLiteral("12")));
}

// Every stop of Tab, from the first field round to it, is a control with a
// name of its own a screen reader reads (ExpectEveryTabStopNamed); the scroll
// area round the form is none.
TEST_P(CardConformance, EveryTabStopHasAName) {
    ASSERT_TRUE(showActive(window()));
    window().form().returnChain().front()->setFocus();
    EXPECT_GT(tabStops().size(), window().form().returnChain().size());
    ExpectEveryTabStopNamed();
}

// The status line empties off a command, onto the command bar's bare stretch
// or just under the command, as it does on the form.
TEST_P(CardConformance, TheCommandBarsBackgroundEmptiesTheStatusLine) {
    ASSERT_TRUE(showActive(window()));
    auto* save = child(window(), "cmdSalva");
    ASSERT_TRUE(save);
    QWidget* bar = save->parentWidget();
    const QPoint under(save->geometry().center().x(), save->geometry().bottom() + 3);
    ASSERT_EQ(bar->childAt(under), nullptr);
    const QPoint bare = bareSpot(bar);
    ASSERT_FALSE(bare.isNull());
    for (const QPoint& spot : {under, bare}) {
        QTest::mouseMove(save);
        EXPECT_EQ(window().status()->text(), save->accessibleName());
        QTest::mouseMove(bar, spot);
        EXPECT_EQ(window().status()->text().toStdString(), "") << spot.x() << "," << spot.y();
    }
}

// What the status line says over a button, a screen reader hears as its
// description.
TEST_P(CardConformance, EachButtonsHintIsItsDescription) {
    ASSERT_TRUE(showActive(window()));
    int hinted = 0;
    for (QAbstractButton* button : window().findChildren<QAbstractButton*>()) {
        if (!button->isVisible()) continue;
        bringIntoView(button);
        QTest::mouseMove(&window(), QPoint(1, 1));
        window().status()->clear();
        QTest::mouseMove(button);
        const QString hint = window().status()->text();
        if (hint.isEmpty()) continue;
        ++hinted;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(spoken);
        EXPECT_EQ(spoken->text(QAccessible::Description).toStdString(), hint.toStdString())
            << button->objectName().toStdString();
    }
    EXPECT_GT(hinted, 5);
}

}  // namespace qv::test
