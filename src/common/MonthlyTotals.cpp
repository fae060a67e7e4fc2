/*
 * Sums one year's register by calendar month for the charts. ChartMonth reads the month and the
 * year from fixed places in a date text. SumByMonth streams the file and decodes only each
 * record's date field. It hands the whole record to the chart's amount callback only when that
 * date falls in the year.
 */
#include "common/MonthlyTotals.h"

#include "common/ArchiveError.h"
#include "common/RecordFile.h"
#include "common/Text.h"
#include "common/TextField.h"
#include "common/YearlyRecordHead.h"

namespace qv {

int ChartMonth(const QString& date, const QString& year) {
    // Padding keeps MidStr's fixed positions inside the text even for a date cut short.
    const QString padded = Trim(date) + QString(10, QLatin1Char(' '));
    const QString month = Trim(MidStr(padded, 4, 2));
    if (Trim(MidStr(padded, 7, 4)) != Trim(year)) return 0;
    if (month.size() != 2 || !IsStrANumber(month)) return 0;
    const int m = month.toInt();
    return m >= 1 && m <= 12 ? m : 0;
}

MonthlySums SumByMonth(const QString& path, const RecordLayout& layout, const QString& year,
                       const RecordAmount& amount) {
    Q_ASSERT(yearly::StartsWithHead(layout));
    MonthlySums sums;
    try {
        RecordFile file(path, layout);
        RecordBuffer record(layout);
        const int dateOffset = layout.offset(yearly::Data);
        const int dateWidth = layout.width(yearly::Data);
        file.scan([&](qint64, const char* bytes) {
            // Only the date is decoded for the records of other years.
            const int month = ChartMonth(LoadTextField(bytes + dateOffset, dateWidth), year);
            // Records of other years, or with unreadable dates, are neither summed nor counted as
            // skipped.
            if (month == 0) return;
            record.assign(bytes);
            const std::optional<double> value = amount(record);
            if (!value) {
                ++sums.skipped;
                return;
            }
            sums.totals[static_cast<std::size_t>(month - 1)] += *value;
        });
    } catch (const ArchiveError&) {
        // Months already added stay in sums. Only complete marks the totals as partial.
        sums.complete = false;
    }
    return sums;
}

}  // namespace qv
