#pragma once
// The customer-action windows in a temporary program folder: the customer a
// card hands over, and records with stored texts as another program may have
// left them (blanks around a code).
#include <QString>

#include "common/records/CustomerRecord.h"
#include "common/records/RecordBuffer.h"
#include "support/Fakes.h"
#include "support/Records.h"
#include "support/Widgets.h"

namespace qv::test {

inline const QString kCode = QStringLiteral("RSSMRA80A01H501U");

// A saved customer, as the card's save would store it.
inline RecordBuffer customerRossi() {
    using namespace customer;
    return makeRecord<Field>(kCustomerLayout, {{Cliente, "Rossi Mario"},
                                               {CodFisc, kCode},
                                               {Zona, QString::fromUtf8("Forlì centro")},
                                               {TelCel, "333 1234567"},
                                               {Email, "mario.rossi@example.it"},
                                               {Recapito, "0543 123456"},
                                               {Estremi, QString(200, QLatin1Char('B'))},
                                               {Note, "non usato"}});
}

// The field's bytes as given, blanks included (the program's own writes trim).
inline void storeRaw(RecordBuffer& record, int field, const QByteArray& text) {
    char* at = record.data() + record.layout().offset(field);
    at[0] = char(text.size());
    std::copy(text.begin(), text.end(), at + 1);
}

}  // namespace qv::test
