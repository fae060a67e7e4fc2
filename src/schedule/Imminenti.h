#pragma once
// The imminent deadlines of a schedule year: the records whose notice period
// has begun today (IsImminent), for the start screen's count and for the
// imminent grid.
#include <QDate>
#include <QString>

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

}  // namespace qv
