/*
 * Decides whether a deadline is imminent, from texts or from a record's stored bytes. The byte
 * form reads a well-formed date and notice directly and passes anything else to the text form.
 */
#include "common/search/Deadlines.h"

#include "common/text/Dates.h"
#include "common/text/Text.h"
#include "common/text/Win1252.h"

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
    // Nine digits at most keep toInt within int, since 999999999 fits; a sign with nothing after
    // it gives nothing.
    if (t.isEmpty() || t.size() > 9 || !IsStrANumber(t)) return std::nullopt;
    return sign * t.toInt();
}
}  // namespace

std::optional<bool> IsImminent(const QString& date, const QString& noticeDays, const QDate& today) {
    const QDate deadline = ParseDate(date);
    const std::optional<int> notice = wholeNumber(noticeDays);
    if (!deadline.isValid() || !notice) return std::nullopt;
    // Example: a deadline on the 10th with 3 days of notice is imminent from the 7th to the 10th.
    // A negative notice moves the start past the deadline, so it is never imminent.
    return deadline.addDays(-*notice) <= today && today <= deadline;
}

namespace {
bool digits(QByteArrayView text, qsizetype from, qsizetype count, int* value) {
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    *value = v;
    return true;
}
}  // namespace

ImminenceRule::ImminenceRule(const QDate& today) : today_(today), todayDay_(today.toJulianDay()) {}

std::optional<bool> ImminenceRule::operator()(QByteArrayView date, QByteArrayView noticeDays) const {
    int day = 0, month = 0, year = 0, notice = 0;
    // What the card stores: "dd/mm/yyyy" and one to three digits.
    if (date.size() == 10 && date[2] == '/' && date[5] == '/' && digits(date, 0, 2, &day) &&
        digits(date, 3, 2, &month) && digits(date, 6, 4, &year) && !noticeDays.isEmpty() &&
        noticeDays.size() <= 9 && digits(noticeDays, 0, noticeDays.size(), &notice)) {
        // A well-formed date that no calendar holds, or year 0000, gives nothing without going
        // through the text rule.
        if (year < 1 || !QDate::isValid(year, month, day)) return std::nullopt;
        const qint64 deadline = QDate(year, month, day).toJulianDay();
        // Whole days by Julian number: a notice of 0 makes only the deadline day imminent.
        return deadline - notice <= todayDay_ && todayDay_ <= deadline;
    }
    return IsImminent(DecodeWin1252(date.data(), date.size()), DecodeWin1252(noticeDays.data(), noticeDays.size()),
                      today_);
}

}  // namespace qv
