#pragma once
// Reading a card's controls for its printed page: the text of each named
// control as it is on screen, saved or not.
#include <QStringList>

#include "common/reports/ReportCard.h"

class QWidget;

namespace qv {

// Line edits, combo boxes (their text), labels and check boxes (their text).
// A name with no such control stops the program: it is a misspelling that
// would print a blank. Cards built on CardForm read CardForm::values instead,
// whose names are checked when the card is built.
CardValues ReadCardValues(const QWidget& card, const QStringList& controlNames);

// The names among controlNames that the card has no such control for: what a
// card checks at start-up against the page it prints.
QStringList MissingCardControls(const QWidget& card, const QStringList& controlNames);

}  // namespace qv
