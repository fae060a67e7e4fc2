#pragma once
// What the customer search hands back: the chosen customer's record and its
// 1-based record number. Receivers register under their marker:
//
//   CustomerPickTargets::registerTarget("clienti", [](const CustomerPick& pick) { ... });
//
// Markers in use: "clienti" (customer card), "chiamate", "registro",
// "scadenzario", "riepilogo" (calls, sales, schedule, profit summary).
#include <QtGlobal>

#include "common/CustomerRecord.h"
#include "common/RecordBuffer.h"
#include "common/ui/HandBack.h"

namespace qv {

struct CustomerPick {
    RecordBuffer record{kCustomerLayout};
    qint64 recordNumber = 0;  // 1-based
};

using CustomerPickTargets = HandBackTargets<CustomerPick>;

}  // namespace qv
