#pragma once
// Small yearly sales files for the card, search, summary and chart tests.
#include "common/records/SaleRecord.h"
#include "common/text/Months.h"
#include "support/Records.h"

namespace qv::test {

using SaleFields = FieldTexts<sale::Field>;

inline const QString kSales2024 = QStringLiteral("2024.ven");

// A sale as the card stores it: the head built from day, month and time.
inline SaleFields sale(const char* date, const char* time, const char* code, const char* amount,
                       const char* customer = "Rossi Mario", const char* fiscalCode = "RSSMRA80A01H501U") {
    const QString d = QString::fromLatin1(date);
    const QString t = QString::fromLatin1(time);
    return {{sale::GiornoRit, d.left(2)},     {sale::MeseRit, MonthName(d.mid(3, 2).toInt())}, {sale::AnnoRit, d.right(4)},
            {sale::DataRit, d},               {sale::OreRit, t.left(2)},           {sale::MinutiRit, t.right(2)},
            {sale::OraRit, t},                {sale::Codice, QString::fromUtf8(code)},
            {sale::Tipologia, QStringLiteral("Pneumatico")},
            {sale::Importo, QString::fromUtf8(amount)}, {sale::Cliente, QString::fromUtf8(customer)},
            {sale::CodFisc, QString::fromLatin1(fiscalCode)}, {sale::Recapito, QStringLiteral("333 1234567")}};
}

inline void writeSales(const QList<SaleFields>& sales, const QString& fileName = kSales2024) {
    writeRecords(fileName, kSaleLayout, sales);
}

inline RecordBuffer storedSale(qint64 n, const QString& fileName = kSales2024) {
    return storedRecord(fileName, kSaleLayout, n);
}

}  // namespace qv::test
