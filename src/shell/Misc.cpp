/*
 * Passes the text on to OpenWithDesktop unchanged; TMisc keeps no state.
 */
#include "shell/Misc.h"

#include "common/platform/Opener.h"

namespace qv {

void TMisc::Open(const QString& text) { OpenWithDesktop(text); }

}  // namespace qv
