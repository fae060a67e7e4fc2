/*
 * Decides whether a deadline's notice period has begun. The date goes through the program's date
 * rule, the notice days are read as a signed whole number, and then today is compared with both
 * ends of the period.
 */
#include "common/Deadlines.h"

#include "common/Dates.h"
#include "common/Text.h"

namespace qv {

namespace {
// A whole number: optional sign, then one to nine digits; blanks around.
std::optional<int> wholeNumber(const QString& text) {
    QString t = Trim(text);
    int sign = 1;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        if (t.front() == QLatin1Char('-')) sign = -1;
        t.remove(0, 1);
    }
    // Nine digits at most keep toInt inside int range. A sign alone leaves t empty and is refused.
    if (t.isEmpty() || t.size() > 9 || !IsStrANumber(t)) return std::nullopt;
    return sign * t.toInt();
}
}  // namespace

std::optional<bool> IsImminent(const QString& date, const QString& noticeDays, const QDate& today) {
    const QDate deadline = ParseDate(date);
    const std::optional<int> notice = wholeNumber(noticeDays);
    if (!deadline.isValid() || !notice) return std::nullopt;
    // A negative notice puts the start after the deadline, so the answer is then false.
    return deadline.addDays(-*notice) <= today && today <= deadline;
}

}  // namespace qv
