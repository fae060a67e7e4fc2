#pragma once
// IBAN check digits (ISO 13616, ISO 7064 mod 97-10). No country rule is
// examined: the length test belongs to the dialog.
#include <QString>

namespace qv {

// True when the text, with every blank removed, has the remainder 1.
bool CheckIBAN(const QString& text);

// The mod 97 remainder of the text upper-cased, without a leading "IBAN", with
// its first four characters moved to the end and its letters turned into
// numbers; 0 when the text is empty or something other than a letter A-Z or a
// digit remains (a blank, a sign, punctuation, an accented letter).
int CalculateDigits(const QString& text);

// Every letter A-Z replaced by its two-digit number (A = 10, ..., Z = 35);
// other characters unchanged.
QString ChangeAlpha(const QString& text);

}  // namespace qv
