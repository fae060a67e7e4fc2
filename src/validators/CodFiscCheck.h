#pragma once
// Check letter of an Italian personal fiscal code (codice fiscale). Only the
// sixteenth character is verified; the structure of the code is not examined.
#include <QString>

namespace qv {

// True when text has exactly 16 characters and the sixteenth is the check
// letter computed from the first fifteen. The caller upper-cases first: the
// comparison is exact. A character outside "0".."Z" among the first fifteen
// has no value in the conversion tables and makes the code wrong; any other
// length is simply wrong (the dialog warns about the length before asking).
bool CheckCF(const QString& text);

}  // namespace qv
