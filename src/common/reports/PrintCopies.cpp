/*
 * Reads the copies prompt's answer as a count, capped at kMaxPrintCopies.
 */
#include "common/reports/PrintCopies.h"

#include "common/text/Text.h"

namespace qv {

std::optional<int> CopiesToPrint(const QString& answer) {
    if (Trim(answer).isEmpty() || !IsStrANumber(answer)) return 1;
    int value = 0;
    for (QChar c : answer) {
        // "042" builds 0, then 4, then 42.
        value = value * 10 + (c.unicode() - '0');
        if (value > kMaxPrintCopies) return std::nullopt;  // stops before any overflow
    }
    return value;
}

}  // namespace qv
