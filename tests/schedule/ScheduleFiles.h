#pragma once
// Schedule years for the schedule's tests: records written from field texts
// into "yyyy.sca" in the test's program folder, and one read back.
#include <QList>
#include <QString>

#include "common/records/AppointmentRecord.h"
#include "support/Records.h"

namespace qv::test {

using AppointmentFields = FieldTexts<appointment::Field>;

inline QString yearFile(const char* year) { return QString::fromLatin1(year) + QStringLiteral(".sca"); }

inline void writeAppointments(const char* year, const QList<AppointmentFields>& records) {
    writeRecords(yearFile(year), kAppointmentLayout, records);
}

inline RecordBuffer storedAppointment(const char* year, qint64 n) {
    return storedRecord(yearFile(year), kAppointmentLayout, n);
}

// A deadline as the card saves it: day, month name, year, date, time and notice.
inline AppointmentFields deadline(const QString& date, const QString& time, const QString& notice,
                                  const QString& cause = QStringLiteral("Scadenza")) {
    using namespace appointment;
    static const char* const months[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                         "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    const int month = date.mid(3, 2).toInt();
    return {{Giorno, date.left(2)},
            {Mese, month >= 1 && month <= 12 ? QString::fromLatin1(months[month - 1]) : QString()},
            {Anno, date.mid(6)},
            {Data, date},
            {OreApp, time.left(2)},
            {MinutiApp, time.mid(3)},
            {Ora, time},
            {Avviso, notice},
            {Dettagli, cause}};
}

}  // namespace qv::test
