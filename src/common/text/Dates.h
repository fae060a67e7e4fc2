#pragma once
// Dates as the program writes and reads them: "dd/mm/yyyy" with a slash,
// whatever the system locale says.
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace qv {

// Day and month of one or two digits, a four-digit year, "/" between, blanks
// allowed around each number. Impossible dates and year 0000 are refused.
QDate ParseDate(const QString& text);
bool IsDate(const QString& text);
// The same over a stored text's Windows-1252 bytes: the plain "dd/mm/yyyy"
// of every saved card without making a text, anything else through ParseDate.
QDate ParseDateBytes(QByteArrayView bytes);

QString FormatDate(const QDate& date);        // dd/mm/yyyy
QString FormatTime(const QTime& time);        // hh:mm
QString FormatTimeSeconds(const QTime& time); // hh:mm:ss

}  // namespace qv
