#pragma once
// The imminence of a deadline in the schedule: its notice period has begun
// and the day has not passed.
#include <QDate>
#include <QString>
#include <optional>

namespace qv {

// With D the deadline's date and N its days of notice: D - N <= today <= D,
// whole days, both ends included. Nothing when the date is not a date (the
// program's date rule) or the notice is not a whole number, so that the
// caller decides what a damaged record does to its count.
std::optional<bool> IsImminent(const QString& date, const QString& noticeDays, const QDate& today);

}  // namespace qv
