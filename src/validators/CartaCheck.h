#pragma once
// Credit-card number: the Luhn check digit and the brand from the first digits.
// Neither the length expected for a brand nor an expiry date plays any part.
#include <QString>

namespace qv {

// Looks at the first 20 characters of text and collects the digits among them
// (blanks, dashes and any other character are skipped). 0 when there is no
// digit or the Luhn check fails; otherwise the first digit's value minus 2.
int Vc(const QString& text);

// The brand for a result of Vc: 2 Visa, 3 MasterCard, 4 Discover; for 1 (a
// number starting with 3) the brand follows from the first two characters of
// the trimmed text. Empty when no brand follows, which the dialog reports as a
// wrong number.
QString CardBrand(int vcResult, const QString& trimmedText);

}  // namespace qv
