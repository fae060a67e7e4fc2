#pragma once
// The imminent deadlines of a schedule year: the records whose notice period
// has begun today (IsImminent), for the start screen's count and for the
// imminent grid.
#include <QDate>
#include <QString>

#include <functional>
#include <future>
#include <thread>

#include "common/platform/FillProgress.h"
#include "common/search/Search.h"
#include "common/ui/window/ModuleWindows.h"

namespace qv {

// Takes the stored records that are imminent today. A record whose date or
// notice days do not convert is not taken: one damaged record does not hide
// the others.
RecordFilter ImminentFilter(const QDate& today);

struct ImminentCount {
    qint64 imminent = 0;
    bool failed = false;  // the file could not be opened or read to its end
};

// Counts the imminent records of the file (created empty when missing), a
// large file with several threads (PartedScan). A failure ends the count with
// what was counted so far; so does a stop asked through progress.
ImminentCount CountImminent(const QString& path, const QDate& today, FillProgress* progress = nullptr);

// A count begun on a thread of its own before the window that shows it is
// made and shown (the schedule tile's click), so that the two go on side by
// side; the click hands it to the window's opening, which takes it only when
// it counts the same file on the same day. Nothing is begun when the year has
// no file yet (a click that opens no window leaves the folder as it was) or
// no thread can be had: the window counts as it always does.
class ImminentCountAhead final : public HeadStart {
public:
    // How a count runs; tests give their own.
    using Counter = std::function<ImminentCount(const QString& path, const QDate& today, FillProgress& progress)>;
    ImminentCountAhead(const QString& path, const QDate& today, Counter counter = {});
    // A count nobody took is stopped at its next record, not waited for
    // through the rest of the year.
    ~ImminentCountAhead() override;
    ImminentCountAhead(const ImminentCountAhead&) = delete;
    ImminentCountAhead& operator=(const ImminentCountAhead&) = delete;

    bool begun() const { return result_.valid(); }
    bool counts(const QString& path, const QDate& today) const { return path == path_ && today == today_; }
    // Its result, once it has ended (asked again, the same): a wait, for a
    // thread other than the GUI's. What the count threw is thrown here.
    ImminentCount wait() const;

private:
    const QString path_;
    const QDate today_;
    FillProgress progress_;
    std::shared_future<ImminentCount> result_;
    std::thread thread_;
};

}  // namespace qv
