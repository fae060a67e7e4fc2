/*
 * Reads dates written as day/month/year and writes dates and times in the fixed forms the program
 * shows. ParseDate checks each slash-separated field with readNumber, then lets QDate reject days
 * that do not exist.
 */
#include "common/Dates.h"

#include <QStringList>

namespace qv {

namespace {
// Reads a run of 1..maxDigits digits surrounded by optional blanks.
bool readNumber(const QString& part, int minDigits, int maxDigits, int* value) {
    const QString t = part.trimmed();
    // The length is judged after trimming, so " 7" passes as one digit and "007" fails the
    // two-digit limit.
    if (t.size() < minDigits || t.size() > maxDigits) return false;
    int v = 0;
    for (QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        v = v * 10 + (c.unicode() - '0');
    }
    // Only blanks may surround the digits, nothing else that trimmed() removes.
    for (QChar c : part) {
        if (c.isSpace() && c != QLatin1Char(' ')) return false;
    }
    *value = v;
    return true;
}
}  // namespace

QDate ParseDate(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('/'));
    // "1-2-2024" or "1/2/2024/" do not split into exactly three parts and are refused.
    if (parts.size() != 3) return {};
    int day = 0, month = 0, year = 0;
    if (!readNumber(parts[0], 1, 2, &day) || !readNumber(parts[1], 1, 2, &month) ||
        !readNumber(parts[2], 4, 4, &year)) {
        return {};
    }
    // "0000" passes the four-digit check but is refused here, and QDate::isValid turns away days
    // such as 31/02/2024.
    if (year < 1 || !QDate::isValid(year, month, day)) return {};
    return QDate(year, month, day);
}

bool IsDate(const QString& text) { return ParseDate(text).isValid(); }

QString FormatDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

QString FormatTime(const QTime& time) { return time.toString(QStringLiteral("hh:mm")); }

QString FormatTimeSeconds(const QTime& time) { return time.toString(QStringLiteral("hh:mm:ss")); }

}  // namespace qv
