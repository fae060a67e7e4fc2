#pragma once
// The imminent deadlines of a schedule year: the records whose notice period
// has begun today (IsImminent), for the start screen's count and for the
// imminent grid.
#include <QDate>
#include <QString>

#include <exception>
#include <thread>

#include "common/Search.h"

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
// what was counted so far.
ImminentCount CountImminent(const QString& path, const QDate& today);

// A count begun on a thread of its own before the window that shows it is
// made and shown (the schedule tile's click), so that the two go on side by
// side. The window's count claims it, on the GUI thread, when it counts the
// same file on the same day, and waits for it off that thread. One at a time:
// the latest begun. Left unclaimed, it is waited for when it goes. When the
// year has no file yet, or no thread can be had, none is begun: the window
// counts as it always does.
class ImminentCountAhead {
public:
    ImminentCountAhead(const QString& path, const QDate& today);
    ~ImminentCountAhead();
    ImminentCountAhead(const ImminentCountAhead&) = delete;
    ImminentCountAhead& operator=(const ImminentCountAhead&) = delete;

    // The count begun for that file and day, taken so that nobody else
    // claims it; null when there is none.
    static ImminentCountAhead* claim(const QString& path, const QDate& today);
    // Its result, once it has ended (asked again, the same); what the count
    // threw is thrown here.
    ImminentCount wait();

private:
    const QString path_;
    const QDate today_;
    ImminentCount count_;
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace qv
