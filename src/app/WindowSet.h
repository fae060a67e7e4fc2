#pragma once
// The single-instance windows, created once at start-up and reached through
// one pointer each. The shell's own are in shell/ShellWindows.h; the modules'
// windows register under their menu tile (common/ui/ModuleWindows.h).
#include "shell/ShellWindows.h"

namespace qv {

class TfrmAvvio;
extern TfrmAvvio* frmAvvio;

// Creates the login, the main menu and the password change window hidden, and
// lets the modules' windows call the main menu back. The module windows follow
// once the login has been painted (or earlier, through EnsureModuleWindows).
void CreateWindowSet();
// Frees them all (the end of a run, and tests).
void DestroyWindowSet();

}  // namespace qv
