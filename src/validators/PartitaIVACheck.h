#pragma once
// Italian VAT number (partita IVA): eleven digits, the last a check digit, and
// the VAT office that issued it, from the office code in digits 8 to 10.
#include <QString>

namespace qv {

// True when text is exactly eleven digits "0".."9" and the last is the check
// digit of the first ten.
bool CheckPIVA(const QString& text);

// The name of the office whose code is the three characters from position 8;
// empty when no office has that code.
QString VatOfficeName(const QString& text);

}  // namespace qv
