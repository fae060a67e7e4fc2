/*
 * Reads and writes dates in a fixed day/month/year slash form that does not depend on the locale.
 * ParseDate splits the text on "/" and checks each number with readNumber before QDate validates
 * the date. ParseDateBytes takes a fast path over exactly ten bytes with slashes in place and
 * falls back to decoding and ParseDate otherwise.
 */
#include "common/text/Dates.h"

#include <QStringList>

#include "common/text/Win1252.h"

namespace qv {

namespace {
// Reads a run of 1..maxDigits digits surrounded by optional blanks.
bool readNumber(const QString& part, int minDigits, int maxDigits, int* value) {
    const QString t = part.trimmed();
    // An empty part fails here, since minDigits is at least 1. For a day, "5", " 5" and "05" pass
    // and "123" fails; a year needs exactly four digits, so "99" fails.
    if (t.size() < minDigits || t.size() > maxDigits) return false;
    int v = 0;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        v = v * 10 + (c.unicode() - '0');
    }
    // Only blanks may surround the digits, nothing else that trimmed() removes.
    for (QChar c : part) {
        // A tab or newline around the digits makes the part invalid.
        if (c.isSpace() && c != QLatin1Char(' ')) return false;
    }
    *value = v;
    return true;
}
}  // namespace

QDate ParseDate(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3) return {};
    int day = 0, month = 0, year = 0;
    if (!readNumber(parts[0], 1, 2, &day) || !readNumber(parts[1], 1, 2, &month) ||
        !readNumber(parts[2], 4, 4, &year)) {
        return {};
    }
    // "00/00/0000"-style year 0 is read as 0 and refused here; isValid refuses dates such as
    // 31/02.
    if (year < 1 || !QDate::isValid(year, month, day)) return {};
    return QDate(year, month, day);
}

bool IsDate(const QString& text) { return ParseDate(text).isValid(); }

QDate ParseDateBytes(QByteArrayView bytes) {
    const auto digits = [bytes](qsizetype at, int count) {
        int v = 0;
        for (qsizetype i = at; i < at + count; ++i) {
            const char c = bytes[i];
            if (c < '0' || c > '9') return -1;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    // Any non-digit in the fast path falls through: " 5/03/2024" has slashes at 2 and 5, but its
    // blank makes digits() return -1, and ParseDate then accepts it.
    if (bytes.size() == 10 && bytes[2] == '/' && bytes[5] == '/') {
        const int day = digits(0, 2), month = digits(3, 2), year = digits(6, 4);
        if (day >= 0 && month >= 0 && year >= 0) {
            if (year < 1 || !QDate::isValid(year, month, day)) return {};
            return QDate(year, month, day);
        }
    }
    return ParseDate(DecodeWin1252(bytes.data(), bytes.size()));
}

QString FormatDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

QString FormatTime(const QTime& time) { return time.toString(QStringLiteral("hh:mm")); }

QString FormatTimeSeconds(const QTime& time) { return time.toString(QStringLiteral("hh:mm:ss")); }

}  // namespace qv
