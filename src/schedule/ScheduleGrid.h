#pragma once
// The columns of the schedule's grids: the imminent, daily and monthly
// deadline grids and the export of a whole year show the same nineteen
// columns after "N."; the deadline grids add the sort key.
#include <vector>

#include "common/ui/lists/ExportWindow.h"

namespace qv {

// Columns 1 to 19: date, time, customer ... notes, each field trimmed. The
// sheet is wider than the grid for the fiscal code and the two flags; the
// payment's columns (method, amount, receipt, the two flags) may be changed
// on screen, for the export only.
std::vector<ExportColumn> AppointmentColumns();

// Column 20 "Codice univoco": characters 4 and 5 of the trimmed date (its
// month), then the trimmed day, hours and minutes: mmddhhmm for a record the
// card saved. It holds no year: it orders the records of one year.
ExportColumn SortKeyColumn();
// The key's text for a stored record.
QByteArray AppointmentSortKey(const char* record);

}  // namespace qv
