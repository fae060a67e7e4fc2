/*
 * Reads the on-screen text of a card's named controls, whether or not that text has been saved.
 * Each name is looked up as a line edit, combo box, plain text edit, label and then button.
 * ReadCardValues stops the program on any name it cannot find. MissingCardControls instead
 * collects such names, so a card can be checked without stopping.
 */
#include "common/ui/print/ReportValues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>

namespace qv {

namespace {
// The first kind that matches wins: a name found as a line edit is never looked up as a label.
// findChild searches every descendant, not only the direct children.
std::optional<QString> controlText(const QWidget& card, const QString& name) {
    if (auto* w = card.findChild<QLineEdit*>(name)) return w->text();
    if (auto* w = card.findChild<QComboBox*>(name)) return w->currentText();
    if (auto* w = card.findChild<QPlainTextEdit*>(name)) return w->toPlainText();
    if (auto* w = card.findChild<QLabel*>(name)) return w->text();
    if (auto* w = card.findChild<QAbstractButton*>(name)) return w->text();
    return std::nullopt;
}
}  // namespace

CardValues ReadCardValues(const QWidget& card, const QStringList& controlNames) {
    CardValues values;
    for (const QString& name : controlNames) {
        const std::optional<QString> text = controlText(card, name);
        // A misspelled name would print a blank where the card has a value.
        if (!text) qFatal("printed page: the card %s has no control named %s", qPrintable(card.objectName()), qPrintable(name));
        values.insert(name, *text);
    }
    return values;
}

// Names come back in the order given, and a missing name listed twice is reported twice; an empty
// list gives an empty result.
QStringList MissingCardControls(const QWidget& card, const QStringList& controlNames) {
    QStringList missing;
    for (const QString& name : controlNames) {
        if (!controlText(card, name)) missing << name;
    }
    return missing;
}

}  // namespace qv
