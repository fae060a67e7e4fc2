/*
 * Builds yearly register file names and paths from a year text and a register kind, checks a typed
 * year and formats a date's year.
 */
#include "common/records/YearlyFile.h"

#include "common/platform/ProgramFolder.h"
#include "common/text/Text.h"

namespace qv {

bool IsYearText(const QString& year) {
    const QString trimmed = Trim(year);
    // The length test runs on the trimmed text, so " 2024 " passes and names the file "2024.ven".
    return trimmed.size() == 4 && IsStrANumber(trimmed);
}

QString YearlyExtension(YearlyRegister reg) {
    switch (reg) {
    case YearlyRegister::Calls: return QStringLiteral(".tel");
    case YearlyRegister::Sales: return QStringLiteral(".ven");
    case YearlyRegister::Schedule: return QStringLiteral(".sca");
    }
    // Reached only for a value outside the enum, which then gets an empty extension.
    return {};
}

QString YearlyFileName(const QString& year, YearlyRegister reg) { return Trim(year) + YearlyExtension(reg); }

QString YearlyFilePath(const QString& year, YearlyRegister reg) { return programPath(YearlyFileName(year, reg)); }

QString YearText(const QDate& date) { return date.toString(QStringLiteral("yyyy")); }

}  // namespace qv
