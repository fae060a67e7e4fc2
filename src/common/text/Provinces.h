#pragma once
// The Italian province codes offered by the province combos of the customer and
// staff cards. The user may type any two characters; nothing checks a value
// against this list.
#include <QStringList>

namespace qv {

// The 112 codes, in the order the drop-down lists show them.
const QStringList& ProvinceCodes();

}  // namespace qv
