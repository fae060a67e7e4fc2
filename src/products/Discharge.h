#pragma once
// The stock discharge of the article picker: one product's stock lowered by
// the quantity sold and its stock value recomputed, read and written back
// under the product file's lock, so that two workstations selling the same
// article at once never lose one of the two discharges. Free of widgets.
#include <QString>
#include <optional>

#include "common/records/RecordBuffer.h"

namespace qv {

class RecordFile;

enum class DischargeOutcome {
    Done,         // stock and value written
    OverStock,    // the quantity is more than the stock just read: nothing written
    BadQuantity,  // the quantity is negative or not a number: nothing read or written
    BadStock,     // the stored stock is not a number: nothing written
};

struct DischargeResult {
    DischargeOutcome outcome;
    // The product as stored once the discharge is over: after it when Done,
    // as read otherwise (empty for BadQuantity).
    std::optional<RecordBuffer> product;
};

// The quantity as the picker reads it: a number of zero or more.
std::optional<double> DischargeQuantity(const QString& quantity);

// Discharges `quantity` from record `index` (from 0) of the product file.
// The stock read under the lock (blank: 0) is tested against the quantity; a
// quantity equal to the stock is accepted. The new stock is the shortest text
// of stock - quantity (cut to the field at store), the new value cost x new
// stock as an amount ("0,00" when the cost is not a number). Every other
// field keeps its stored text. File failures throw ArchiveError.
DischargeResult DischargeStock(RecordFile& file, qint64 index, const QString& quantity);

}  // namespace qv
