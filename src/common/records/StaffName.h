#pragma once
// A staff member's name as the staff lists, the printed card, the export and
// the schedule's hand-backs show it: the trimmed surname, one blank, the
// trimmed name. Two empty names give a single blank.
#include <QString>

#include "common/records/RecordBuffer.h"

namespace qv {

// The record must be a StaffRecord.
QString StaffFullName(const RecordBuffer& staffRecord);

}  // namespace qv
