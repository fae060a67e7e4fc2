#pragma once
// Text helpers shared by every window. "Trim" and the case changes here are the
// program's own rules, not QString's: trimming removes characters of code 32 and
// below at both ends, and case changes touch only the ASCII letters.
#include <QString>
#include <cstdint>

namespace qv {

QString Trim(const QString& s);
QString UpperAscii(const QString& s);
QString LowerAscii(const QString& s);
// Trimmed and upper-cased: the normal form of codes, provinces, passwords.
QString TrimUpper(const QString& s);

// What the field rules drop round a text typed or pasted into a field: the
// characters Trim drops and every other Unicode blank as well (QChar::isSpace:
// the no-break spaces U+00A0, U+2007 and U+202F, U+3000 among them), with the
// zero-width space U+200B and the byte-order mark U+FEFF, which web pages and
// spreadsheets put round a copied number and QChar does not count.
QString TrimBlanks(const QString& s);

// A text that comes into a field from elsewhere as the field shows it: the
// invisible format characters that phones, mail programs and web pages wrap
// round a copied number (Unicode category Cf: direction marks and isolates,
// joiners, the soft hyphen, U+200B, U+FEFF) dropped, and letters copied
// decomposed ("i" and a combining grave accent) composed (NFC), so that
// Windows-1252 has them.
QString VisibleText(const QString& s);

// The first n characters of s (all of s when n is at least its length).
QString LeftStr(const QString& s, std::uint16_t n);
// Up to count characters of s from the 1-based position start.
QString MidStr(const QString& s, std::uint16_t start, std::uint16_t count);
// The last min(n, length) characters of s.
QString RightStr(const QString& s, std::uint16_t n);
// True when every character is 0-9; true for the empty text.
bool IsStrANumber(const QString& s);

}  // namespace qv
