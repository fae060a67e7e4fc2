#pragma once
// The list lines of the yearly registers that several windows share: the call
// search and the customer's calls summary show the same line of a call; the
// schedule's confirmation and payment lists and the customer's appointments
// summary the same line of an appointment. Written once here, as tables of
// pieces, so that a year of a million records lists at the speed of its bytes.
#include <QString>

#include "common/records/RecordBuffer.h"
#include "common/search/Search.h"

namespace qv {

// "Data: " date (10), "  Ora: " time (5), "  Oggetto: " subject (30),
// "  Cliente: " customer (30), "  CF: " fiscal code (16), "  Tel. " and the
// whole trimmed preferred contact (not the mobile telephone).
const LineBuilder& CallListLine();
QString BuildCallListLine(const RecordBuffer& record);

// Cause (35), "  Data: " date (10), "  Ora: " time (5), "  Cliente: " customer
// (24), "  Agente:  " agent (24), "  € " and the whole trimmed amount.
const LineBuilder& AppointmentListLine();
QString BuildAppointmentListLine(const RecordBuffer& record);

}  // namespace qv
