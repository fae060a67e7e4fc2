/*
 * Keeps the twelve Italian month names in one static list and converts between them, month numbers
 * and two-digit "mm" texts.
 */
#include "common/text/Months.h"

#include "common/text/Text.h"

namespace qv {

const QStringList& MonthNames() {
    static const QStringList names = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre"),
    };
    return names;
}

QString MonthName(int month) { return month >= 1 && month <= 12 ? MonthNames()[month - 1] : QString(); }

int MonthNumber(const QString& name) {
    // Only ASCII is lowered, which the names need: "  MARZO " becomes "marzo" and gives 3.
    const QString key = LowerAscii(Trim(name));
    for (int m = 1; m <= 12; ++m) {
        if (LowerAscii(MonthNames()[m - 1]) == key) return m;
    }
    return 0;
}

QString MonthNameFromMm(const QString& mm) {
    // "3" fails the size test, and "13" passes it but MonthName returns empty.
    if (mm.size() != 2 || !IsStrANumber(mm)) return {};
    return MonthName(mm.toInt());
}

}  // namespace qv
