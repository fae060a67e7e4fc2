/*
 * Reads the text of named controls on a card into a CardValues map keyed by control name. Each
 * name is tried as a line edit, a combo box, a plain text edit, a label and then a button, and the
 * first match gives the text. A name matching none of these ends the program with qFatal, naming
 * the card and the control.
 */
#include "common/ui/ReportValues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace qv {

namespace {
QString controlText(const QWidget& card, const QString& name) {
    if (auto* w = card.findChild<QLineEdit*>(name)) return w->text();
    if (auto* w = card.findChild<QComboBox*>(name)) return w->currentText();
    if (auto* w = card.findChild<QPlainTextEdit*>(name)) return w->toPlainText();
    if (auto* w = card.findChild<QLabel*>(name)) return w->text();
    if (auto* w = card.findChild<QAbstractButton*>(name)) return w->text();
    // A misspelled name would print a blank where the card has a value.
    qFatal("printed page: the card %s has no control named %s", qPrintable(card.objectName()), qPrintable(name));
}
}  // namespace

CardValues ReadCardValues(const QWidget& card, const QStringList& controlNames) {
    CardValues values;
    for (const QString& name : controlNames) values.insert(name, controlText(card, name));
    return values;
}

}  // namespace qv
