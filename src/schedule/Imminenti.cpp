#include "schedule/Imminenti.h"

#include <QFile>

#include <unistd.h>

#include <exception>
#include <vector>

#include "common/AppointmentRecord.h"
#include "common/Deadlines.h"
#include "common/PartedScan.h"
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
    // Each part counts its own share; the counts add up whatever the order.
    // A cache line each: the parts do not slow one another down.
    struct alignas(64) Count {
        qint64 n = 0;
    };
    std::vector<Count> counts;
    try {
        PartedScan scan(path, kAppointmentLayout);
        counts.resize(size_t(scan.parts()));
        scan.run(nullptr, [&](int part, qint64, const char* record) {
            if (imminent(record)) ++counts[size_t(part)].n;
        });
    } catch (const std::exception&) {
        count.failed = true;
    }
    for (const Count& c : counts) count.imminent += c.n;
    return count;
}

namespace {
ImminentCountAhead* countAhead = nullptr;  // GUI thread only
}  // namespace

ImminentCountAhead::ImminentCountAhead(const QString& path, const QDate& today) : path_(path), today_(today) {
    // A year with no file yet is left to the window's count, which creates
    // it: a click that opens no window leaves the folder as it was.
    // Asked without a stat, as the record layer does (see RecordFile::fileSize).
    if (::access(QFile::encodeName(path).constData(), F_OK) != 0) return;
    try {
        thread_ = std::thread([this] {
            try {
                count_ = CountImminent(path_, today_);
            } catch (...) {
                failure_ = std::current_exception();
            }
        });
        countAhead = this;
    } catch (const std::exception&) {
        // No thread: nothing begun, nothing to claim.
    }
}

ImminentCountAhead::~ImminentCountAhead() {
    if (countAhead == this) countAhead = nullptr;
    if (thread_.joinable()) thread_.join();
}

ImminentCountAhead* ImminentCountAhead::claim(const QString& path, const QDate& today) {
    ImminentCountAhead* ahead = countAhead;
    if (!ahead || ahead->path_ != path || ahead->today_ != today) return nullptr;
    countAhead = nullptr;
    return ahead;
}

ImminentCount ImminentCountAhead::wait() {
    if (thread_.joinable()) thread_.join();
    if (failure_) std::rethrow_exception(failure_);
    return count_;
}

}  // namespace qv
