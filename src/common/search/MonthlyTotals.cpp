#include "common/search/MonthlyTotals.h"

#include <deque>
#include <vector>

#include "common/records/ArchiveError.h"
#include "common/records/YearlyRecordHead.h"
#include "common/search/PartedScan.h"
#include "common/text/Text.h"
#include "common/text/TextField.h"
#include "common/text/Win1252.h"

namespace qv {

int ChartMonth(const QString& date, const QString& year) {
    const QString padded = Trim(date) + QString(10, QLatin1Char(' '));
    const QString month = Trim(MidStr(padded, 4, 2));
    if (Trim(MidStr(padded, 7, 4)) != Trim(year)) return 0;
    if (month.size() != 2 || !IsStrANumber(month)) return 0;
    const int m = month.toInt();
    return m >= 1 && m <= 12 ? m : 0;
}

ChartMonthRule::ChartMonthRule(const QString& year) : year_(year) {
    const QString trimmed = Trim(year);
    asciiYear_ = true;
    for (QChar c : trimmed) asciiYear_ = asciiYear_ && c.unicode() < 0x80;
    if (asciiYear_) ascii_ = trimmed.toLatin1();
}

int ChartMonthRule::operator()(QByteArrayView date) const {
    // The padded date's bytes: past the end, blanks.
    const auto at = [&](qsizetype i) { return i < date.size() ? static_cast<unsigned char>(date[i]) : uchar(' '); };
    // Month and year in ASCII: a byte is its own character. Otherwise the text rule.
    for (qsizetype i : {3, 4, 6, 7, 8, 9}) {
        if (at(i) >= 0x80) return ChartMonth(DecodeWin1252(date.data(), date.size()), year_);
    }
    if (!asciiYear_) return 0;  // a year with other characters never equals ASCII bytes
    // The year's four characters trimmed of code 32 and below.
    qsizetype first = 6, last = 10;
    while (first < last && at(first) <= 32) ++first;
    while (last > first && at(last - 1) <= 32) --last;
    if (last - first != ascii_.size()) return 0;
    for (qsizetype i = first; i < last; ++i) {
        if (at(i) != static_cast<unsigned char>(ascii_[i - first])) return 0;
    }
    const uchar tens = at(3), units = at(4);
    if (tens < '0' || tens > '9' || units < '0' || units > '9') return 0;
    const int m = (tens - '0') * 10 + (units - '0');
    return m >= 1 && m <= 12 ? m : 0;
}

MonthlySums SumByMonth(const QString& path, const RecordLayout& layout, const QString& year,
                       const RecordAmount& amount) {
    Q_ASSERT(yearly::StartsWithHead(layout));
    MonthlySums sums;
    // Each part keeps its amounts month by month in file order; adding them
    // up part after part is then the same sequence of additions as one pass.
    struct alignas(64) Part {
        std::array<std::deque<double>, 12> amounts;
        qint64 skipped = 0;
    };
    std::vector<Part> parts;
    const auto add = [&] {
        for (const Part& part : parts) {
            for (std::size_t m = 0; m < 12; ++m) {
                for (double value : part.amounts[m]) sums.totals[m] += value;
            }
            sums.skipped += part.skipped;
        }
    };
    try {
        PartedScan scan(path, layout);
        parts.resize(std::size_t(scan.parts()));
        const ChartMonthRule monthOf(year);
        const int dateOffset = layout.offset(yearly::Data);
        const int dateWidth = layout.width(yearly::Data);
        try {
            scan.run(nullptr, [&](int index, qint64, const char* bytes) {
                // Only the date is looked at for the records of other years.
                const int month = monthOf(TextFieldBytes(bytes + dateOffset, dateWidth));
                if (month == 0) return;
                Part& part = parts[std::size_t(index)];
                const std::optional<double> value = amount(bytes);
                if (!value) {
                    ++part.skipped;
                    return;
                }
                part.amounts[std::size_t(month - 1)].push_back(*value);
            });
        } catch (...) {
            add();
            throw;
        }
        add();
    } catch (const ArchiveError&) {
        sums.complete = false;
    }
    return sums;
}

}  // namespace qv
