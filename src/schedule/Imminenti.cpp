#include "schedule/Imminenti.h"

#include <QFile>

#include <unistd.h>

#include <memory>
#include <vector>

#include "common/platform/ThreadStart.h"
#include "common/records/AppointmentRecord.h"
#include "common/search/Deadlines.h"
#include "common/search/PartedScan.h"
#include "common/text/TextField.h"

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

ImminentCount CountImminent(const QString& path, const QDate& today, FillProgress* progress) {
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
        scan.run(progress, [&](int part, qint64, const char* record) {
            if (imminent(record)) ++counts[size_t(part)].n;
        });
    } catch (const std::exception&) {
        count.failed = true;
    }
    for (const Count& c : counts) count.imminent += c.n;
    return count;
}

ImminentCountAhead::ImminentCountAhead(const QString& path, const QDate& today, Counter counter)
    : path_(path), today_(today) {
    // A year with no file yet is left to the window's count, which creates
    // it. Asked without a stat, as the record layer does (see RecordFile::fileSize).
    if (::access(QFile::encodeName(path).constData(), F_OK) != 0) return;
    // Made on the menu's click: nothing may escape it. No thread (or no
    // memory for the task): nothing begun, and the window counts itself.
    try {
        if (!counter) counter = [](const QString& p, const QDate& d, FillProgress& progress) {
            return CountImminent(p, d, &progress);
        };
        auto count = std::make_shared<std::packaged_task<ImminentCount()>>([this, counter = std::move(counter)] {
            return counter(path_, today_, progress_);
        });
        std::shared_future<ImminentCount> result = count->get_future().share();
        thread_ = NewThread([count] { (*count)(); });
        result_ = std::move(result);
    } catch (const std::exception&) {  // result_ stays empty: not begun
    }
}

ImminentCountAhead::~ImminentCountAhead() {
    progress_.cancel();
    if (thread_.joinable()) thread_.join();
}

ImminentCount ImminentCountAhead::wait() const { return result_.get(); }

}  // namespace qv
