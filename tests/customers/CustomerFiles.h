#pragma once
// Writes small customer files for the list, export and print tests.
#include "common/records/CustomerRecord.h"
#include "support/Records.h"

namespace qv::test {

using CustomerFields = FieldTexts<customer::Field>;

inline void writeCustomers(const QList<CustomerFields>& customers) {
    writeRecords(QString::fromLatin1(kCustomerFileName), kCustomerLayout, customers);
}

}  // namespace qv::test
