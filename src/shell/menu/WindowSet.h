#pragma once
// The single-instance windows, created once at start-up and reached through
// one pointer each. The shell's own are in shell/ShellWindows.h; the modules'
// windows register under their menu tile (common/ui/ModuleWindows.h).
#include "shell/ShellWindows.h"

namespace qv {

class TfrmAvvio;
extern TfrmAvvio* frmAvvio;

// Creates the single-instance windows hidden, in start-up order, and lets the
// modules' windows call the main menu back.
void CreateWindowSet();
// Frees them (the end of a run, and tests).
void DestroyWindowSet();

}  // namespace qv
