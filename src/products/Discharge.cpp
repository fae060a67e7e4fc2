/*
 * Implements the stock discharge. DischargeQuantity rejects anything but a non-negative number
 * before the file is touched. The record file then runs the update callback on the record, where
 * the stock is parsed, compared and rewritten together with its value. Returning false leaves the
 * record unwritten; the outcome travels back through the captured result.
 */
#include "products/Discharge.h"

#include "common/records/ProductRecord.h"
#include "common/records/RecordFile.h"
#include "common/text/Numbers.h"
#include "common/text/Text.h"
#include "products/PriceCalc.h"

namespace qv {

std::optional<double> DischargeQuantity(const QString& quantity) {
    const std::optional<double> q = ParseNumber(quantity);
    if (!q || *q < 0) return std::nullopt;
    return q;
}

DischargeResult DischargeStock(RecordFile& file, qint64 index, const QString& quantity) {
    using namespace product;
    const std::optional<double> q = DischargeQuantity(quantity);
    if (!q) return {DischargeOutcome::BadQuantity, std::nullopt};
    DischargeResult result{DischargeOutcome::Done, std::nullopt};
    // Only the comparison and the new texts run under the lock: no box waits
    // inside it.
    file.update(index, [&](RecordBuffer& record) {
        // Copied before any check, so each failing outcome returns the record as it was read.
        result.product = record;
        const QString stored = record.text(Giacenza);
        // Blank stock counts as 0; for example, a quantity of 0 on a blank stock passes the
        // comparison below.
        const std::optional<double> stock = ParseNumber(Trim(stored).isEmpty() ? QStringLiteral("0") : stored);
        if (!stock) {
            result.outcome = DischargeOutcome::BadStock;
            return false;
        }
        if (*q > *stock) {
            result.outcome = DischargeOutcome::OverStock;
            return false;
        }
        const QString left = FormatNumber(*stock - *q);
        const auto value = CalcolaValore({record.text(Costo), left, record.text(Valore)});
        record.setText(Giacenza, left);
        record.setText(Valore, value ? value->valore : kValueReset.valore);
        result.product = record;
        return true;
    });
    return result;
}

}  // namespace qv
