#pragma once
// Month by month totals of one year's register, for the monthly charts: the
// calls chart counts records, the revenue chart sums amounts. The walk over
// the file is written once; each chart supplies what a record adds.
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

namespace qv {

class RecordLayout;

// January first.
using MonthlyValues = std::array<double, 12>;

// The month (1..12) that a record's date text gives to the charts when that
// date lies in `year`; 0 otherwise. The date is trimmed and padded with ten
// blanks; its characters 4-5 are the month, which must be "01".."12" once
// trimmed, and its characters 7-10 the year, which must equal the trimmed
// `year` once trimmed. A date without its slashes or cut short gives 0.
int ChartMonth(const QString& date, const QString& year);

// The same rule over a stored date's bytes (Windows-1252, as TextFieldBytes
// gives them), for the walk over every record of a year: a date whose month
// and year bytes are plain ASCII is judged without making texts; anything
// else goes through ChartMonth, so both give one answer.
class ChartMonthRule {
public:
    explicit ChartMonthRule(const QString& year);
    int operator()(QByteArrayView date) const;

private:
    QString year_;
    QByteArray ascii_;      // the trimmed year, when it is plain ASCII
    bool asciiYear_ = false;
};

// What one record of the year adds to its month, from the record's bytes;
// nothing when the record cannot be used (an amount that is not a number),
// which is then skipped. Called from several threads at once: a pure
// function of the record.
using RecordAmount = std::function<std::optional<double>(const char* record)>;

struct MonthlySums {
    MonthlyValues totals{};
    qint64 skipped = 0;     // records of the year that `amount` could not use
    bool complete = true;   // false: the file could not be opened or read to its end
};

// Walks the yearly file at `path` (created empty when missing), large files
// with several threads (PartedScan), and adds each record of `year` to its
// month by the head's date. The amounts are added in file order, so the
// totals are those of one pass, to the last bit. A record of the year that
// `amount` cannot use is skipped and counted; a file that fails part way
// keeps the totals of what was read. `layout` must begin with the yearly head.
MonthlySums SumByMonth(const QString& path, const RecordLayout& layout, const QString& year,
                       const RecordAmount& amount);

}  // namespace qv
