#pragma once
// Month by month totals of one year's register, for the monthly charts: the
// calls chart counts records, the revenue chart sums amounts. The walk over
// the file is written once; each chart supplies what a record adds.
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

namespace qv {

class RecordBuffer;
class RecordLayout;

// January first.
using MonthlyValues = std::array<double, 12>;

// The month (1..12) that a record's date text gives to the charts when that
// date lies in `year`; 0 otherwise. The date is trimmed and padded with ten
// blanks; its characters 4-5 are the month, which must be "01".."12" once
// trimmed, and its characters 7-10 the year, which must equal the trimmed
// `year` once trimmed. A date without its slashes or cut short gives 0.
int ChartMonth(const QString& date, const QString& year);

// What one record of the year adds to its month; nothing when the record
// cannot be used (an amount that is not a number), which is then skipped.
using RecordAmount = std::function<std::optional<double>(const RecordBuffer& record)>;

struct MonthlySums {
    MonthlyValues totals{};
    qint64 skipped = 0;     // records of the year that `amount` could not use
    bool complete = true;   // false: the file could not be opened or read to its end
};

// Walks the yearly file at `path` (created empty when missing) in file order,
// streaming it, and adds each record of `year` to its month by the head's
// date. A record of the year that `amount` cannot use is skipped and counted;
// a file that fails part way keeps the totals of what was read.
// `layout` must begin with the yearly head.
MonthlySums SumByMonth(const QString& path, const RecordLayout& layout, const QString& year,
                       const RecordAmount& amount);

}  // namespace qv
