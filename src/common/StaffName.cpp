#include "common/StaffName.h"

#include "common/StaffRecord.h"

namespace qv {

QString StaffFullName(const RecordBuffer& r) {
    // The record's texts come trimmed already.
    return r.text(staff::Cognome) + QLatin1Char(' ') + r.text(staff::Nome);
}

}  // namespace qv
