#pragma once
// The number of copies a person types into the copies prompt of the charts.
#include <QString>
#include <optional>

namespace qv {

// More than this is surely a slip of the keyboard, not a wish for a ream.
inline constexpr int kMaxPrintCopies = 99;

// An empty or blank answer is one copy, and so is any answer that is not all
// digits as typed (a blank, a sign, a letter: IsStrANumber). Digits give their
// value, 0 included. Nothing when the value is above kMaxPrintCopies, however
// long the number.
std::optional<int> CopiesToPrint(const QString& answer);

}  // namespace qv
