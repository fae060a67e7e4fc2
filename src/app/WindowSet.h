#pragma once
// The single-instance windows, created once at start-up and reached through
// one pointer each. The shell's own are in shell/ShellWindows.h; the modules'
// windows register under their menu tile (common/ui/window/ModuleWindows.h).
#include "shell/ShellWindows.h"

namespace qv {

class TfrmAvvio;
extern TfrmAvvio* frmAvvio;

// Creates the login hidden, and lets the modules' windows call the main menu
// back. The rest follows once the login has been painted (or earlier, through
// EnsureModuleWindows): the program folder is cleared of what interrupted
// writers left, then the main menu, the password change window and the module
// windows are created hidden.
void CreateWindowSet();
// Frees them all (the end of a run, and tests).
void DestroyWindowSet();

// What the tiles' clicks begin before anything else (setHeadStart): part of
// CreateWindowSet, apart for a menu made without the window set.
void SetTileHeadStarts();

// What follows the main menu's first paint, out of the way of the login and
// of the menu's showing: the warning sound got ready ahead, so that the first
// warning starts at once.
void AfterMainMenuPainted();

}  // namespace qv
