#pragma once
// Writes small staff files for the card, list, search, print and export tests.
#include "common/records/StaffRecord.h"
#include "support/Records.h"

namespace qv::test {

using StaffFields = FieldTexts<staff::Field>;

inline void writeStaff(const QList<StaffFields>& people) {
    writeRecords(QString::fromLatin1(kStaffFileName), kStaffLayout, people);
}

inline RecordBuffer storedStaff(qint64 n) { return storedRecord(QString::fromLatin1(kStaffFileName), kStaffLayout, n); }

}  // namespace qv::test
