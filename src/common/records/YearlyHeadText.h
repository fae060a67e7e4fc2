#pragma once
// The texts of the yearly head as the cards build them from their day, month,
// hours and minutes pick lists (calls, sales and schedule cards, the
// customer-action windows, the profit summary's interval).
#include <QDateTime>
#include <QString>
#include <optional>

namespace qv {

// Trimmed day, "/", the month's two-digit number, "/", trimmed year. Nothing
// when the month is no month's name (compared trimmed and lower-cased).
// Whether that date exists is for IsDate to say.
std::optional<QString> HeadDate(const QString& day, const QString& monthName, const QString& year);

// Trimmed hours, ":", trimmed minutes.
QString HeadTime(const QString& hours, const QString& minutes);

// What the pick lists show for a moment: day "dd", the month's name, hours
// "hh" and minutes "mm".
struct HeadPicks {
    QString day;
    QString month;
    QString hours;
    QString minutes;
};
HeadPicks HeadPicksAt(const QDateTime& moment);

}  // namespace qv
