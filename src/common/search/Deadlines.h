#pragma once
// The imminence of a deadline in the schedule: its notice period has begun
// and the day has not passed.
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <optional>

namespace qv {

// With D the deadline's date and N its days of notice: D - N <= today <= D,
// whole days, both ends included. Nothing when the date is not a date (the
// program's date rule) or the notice is not a whole number, so that the
// caller decides what a damaged record does to its count.
std::optional<bool> IsImminent(const QString& date, const QString& noticeDays, const QDate& today);

// The same rule over a stored record's bytes (Windows-1252, as TextFieldBytes
// gives them), for the windows that judge every record of a year: a date
// written "dd/mm/yyyy" and a notice of digits are judged without making
// texts; anything else goes through IsImminent, so both give one answer.
class ImminenceRule {
public:
    explicit ImminenceRule(const QDate& today);
    std::optional<bool> operator()(QByteArrayView date, QByteArrayView noticeDays) const;

private:
    QDate today_;
    qint64 todayDay_;  // today's Julian day
};

}  // namespace qv
