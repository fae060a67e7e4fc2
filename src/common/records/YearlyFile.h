#pragma once
// The yearly registers' files: the program folder, the year of four digits and
// the register's extension ("2024.tel", "2024.ven", "2024.sca"). Every window
// that opens a year checks the year with IsYearText and builds the path here.
#include <QDate>
#include <QString>

namespace qv {

enum class YearlyRegister {
    Calls,     // ".tel"
    Sales,     // ".ven"
    Schedule,  // ".sca"
};

inline const QString kYearDigitsWarning =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// True when the trimmed year is exactly four characters "0" to "9". A pasted
// "2O24" or " 202" is refused; "0000" passes here (no date of that year
// exists, so the card's date check refuses it later).
bool IsYearText(const QString& year);

QString YearlyExtension(YearlyRegister reg);
// The trimmed year followed by the extension.
QString YearlyFileName(const QString& year, YearlyRegister reg);
// The same in the program folder.
QString YearlyFilePath(const QString& year, YearlyRegister reg);

// A date's year as four digits ("yyyy"): the year a window proposes.
QString YearText(const QDate& date);

}  // namespace qv
