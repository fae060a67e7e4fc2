#pragma once
// The month names the yearly registers store, list and chart: "Gennaio" to
// "Dicembre", capital first letter. One table for every window.
#include <QString>
#include <QStringList>

namespace qv {

// "Gennaio".."Dicembre", in calendar order.
const QStringList& MonthNames();
// The name of month 1..12; empty for any other number.
QString MonthName(int month);
// 1..12 for a month's name compared trimmed and lower-cased ("  marzo " is
// 3); 0 for any other text.
int MonthNumber(const QString& name);
// The name for a two-digit month "01".."12" (a date formatted "mm"); empty
// for any other text.
QString MonthNameFromMm(const QString& mm);

}  // namespace qv
