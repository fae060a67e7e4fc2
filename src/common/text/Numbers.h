#pragma once
// Amounts and whole numbers as the program writes them: decimal comma, no
// thousand separator, no exponent. Never the C library or QLocale, whose
// behaviour follows the user's locale.
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace qv {

// Optional blanks, an optional sign, digits with at most one comma, optional
// blanks. At least one digit. Nothing else (no point, exponent, inf or nan).
std::optional<double> ParseNumber(const QString& text);
// The same over a stored text's Windows-1252 bytes, without decoding them.
std::optional<double> ParseNumberBytes(QByteArrayView bytes);

// Up to 15 significant digits, "," before the decimals, no trailing zeros after
// the comma, never an exponent. -0 prints as "0".
QString FormatNumber(double value);

// x rounded to n decimals: multiply by ten to the n (1 when n <= 0), add one
// half, take the floor, divide back. Halves go up; whole numbers are unchanged.
double Rounder(const double& x, int n);

// At least two decimals on an amount's text, in six steps each applied to the
// result of the one before: no comma: ",00" appended; blank: "0,00"; a lone
// comma: "0,00"; a leading comma: "0" before the trimmed text; a trailing
// comma: "00" after the trimmed text; a comma and one digit at the end: "0"
// appended. The ",00" comes before the blank test, so it is meant for number
// texts (FormatNumber), which are never blank.
QString CompleteAmount(const QString& text);

}  // namespace qv
