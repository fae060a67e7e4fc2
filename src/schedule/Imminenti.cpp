#include "schedule/Imminenti.h"

#include <exception>

#include "common/AppointmentRecord.h"
#include "common/Deadlines.h"
#include "common/RecordFile.h"
#include "common/TextField.h"

namespace qv {

RecordFilter ImminentFilter(const QDate& today) {
    const RecordLayout& l = kAppointmentLayout;
    const int date = l.offset(appointment::Data), dateWidth = l.width(appointment::Data);
    const int notice = l.offset(appointment::Avviso), noticeWidth = l.width(appointment::Avviso);
    return [rule = ImminenceRule(today), date, dateWidth, notice, noticeWidth](const char* record) {
        return rule(TextFieldBytes(record + date, dateWidth), TextFieldBytes(record + notice, noticeWidth))
            .value_or(false);
    };
}

ImminentCount CountImminent(const QString& path, const QDate& today) {
    ImminentCount count;
    const RecordFilter imminent = ImminentFilter(today);
    try {
        RecordFile file(path, kAppointmentLayout);
        file.scan([&](qint64, const char* record) {
            if (imminent(record)) ++count.imminent;
        });
        file.close();
    } catch (const std::exception&) {
        count.failed = true;
    }
    return count;
}

}  // namespace qv
