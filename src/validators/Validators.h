#pragma once
// What the cards call: each opener puts the trimmed field text into a fresh
// check dialog, runs it modally and frees it. The verdict is shown to the user;
// nothing comes back.
#include <QString>

class QWidget;

namespace qv {

void OpenCodFiscDialog(QWidget* parent, const QString& fieldText);
void OpenPartitaIvaDialog(QWidget* parent, const QString& fieldText);
void OpenCartaDialog(QWidget* parent, const QString& fieldText);
void OpenIbanDialog(QWidget* parent, const QString& fieldText);

// The fiscal-code button of the cards: a code that is not empty and all
// digits is a VAT number and goes to the VAT dialog; anything else to the
// fiscal-code dialog.
void CheckFiscalCodeButton(QWidget* parent, const QString& fieldText);

}  // namespace qv
