#pragma once
// Small product files for the card, list, search, picker and export tests.
#include "common/records/ProductRecord.h"
#include "support/Records.h"

namespace qv::test {

using ProductFields = FieldTexts<product::Field>;

inline void writeProducts(const QList<ProductFields>& products) {
    writeRecords(QString::fromLatin1(kProductFileName), kProductLayout, products);
}

inline RecordBuffer storedProduct(qint64 n) {
    return storedRecord(QString::fromLatin1(kProductFileName), kProductLayout, n);
}

inline QByteArray productFileBytes() { return fileBytes(QString::fromLatin1(kProductFileName)); }

}  // namespace qv::test
