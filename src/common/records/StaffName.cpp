#include "common/records/StaffName.h"

#include "common/records/StaffRecord.h"

namespace qv {

QString StaffFullName(const RecordBuffer& r) {
    // The record's texts come trimmed already.
    return r.text(staff::Cognome) + QLatin1Char(' ') + r.text(staff::Nome);
}

}  // namespace qv
