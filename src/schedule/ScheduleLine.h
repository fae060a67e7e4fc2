#pragma once
// The one-line summary of a deadline or appointment, the same in the schedule
// search and in the three confirmation and payment lists.
#include <QString>

#include "common/RecordBuffer.h"
#include "common/Search.h"

namespace qv {

// Cause (35), "  Data: " date (10), "  Ora: " time (5), "  Cliente: "
// customer (24), "  Agente:  " agent (24), then "  € " and the whole trimmed
// amount: built from the record's bytes, for years of a million records.
const LineBuilder& AppointmentListLine();
// The same line as text.
QString BuildAppointmentListLine(const RecordBuffer& record);

}  // namespace qv
