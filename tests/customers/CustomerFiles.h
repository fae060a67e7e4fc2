#pragma once
// Writes small customer files for the list, export and print tests.
#include <QList>
#include <map>

#include "common/CustomerRecord.h"
#include "common/RecordFile.h"

namespace qv::test {

using CustomerFields = std::map<customer::Field, QString>;

inline void writeCustomers(const QList<CustomerFields>& customers) {
    RecordFile file = RecordFile::OpenOrCreate(QString::fromLatin1(kCustomerFileName), kCustomerLayout);
    RecordBuffer record(kCustomerLayout);
    for (const CustomerFields& fields : customers) {
        record.clear();
        for (const auto& [field, text] : fields) record.setText(field, text);
        file.append(record);
    }
    file.close();
}

}  // namespace qv::test
