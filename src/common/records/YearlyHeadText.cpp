/*
 * Turns the cards' pick-list texts into the yearly head's date and time strings, and a moment back
 * into those picks.
 */
#include "common/records/YearlyHeadText.h"

#include "common/text/Months.h"
#include "common/text/Text.h"

namespace qv {

std::optional<QString> HeadDate(const QString& day, const QString& monthName, const QString& year) {
    const int month = MonthNumber(monthName);
    if (month == 0) return std::nullopt;
    // Only the month is zero-padded; the day keeps its own digits. For example, day "5" with the
    // third month's name and year "2024" gives "5/03/2024".
    return Trim(day) + QStringLiteral("/%1/").arg(month, 2, 10, QLatin1Char('0')) + Trim(year);
}

QString HeadTime(const QString& hours, const QString& minutes) { return Trim(hours) + QLatin1Char(':') + Trim(minutes); }

HeadPicks HeadPicksAt(const QDateTime& moment) {
    return {moment.date().toString(QStringLiteral("dd")), MonthName(moment.date().month()),
            moment.time().toString(QStringLiteral("hh")), moment.time().toString(QStringLiteral("mm"))};
}

}  // namespace qv
