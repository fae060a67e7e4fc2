#pragma once
// The main menu's view of the module windows, kept below the modules so that
// a module never includes the menu.
//
// A module creates its single-instance window and registers it under its
// tile; the tile then shows it. A module window that closes calls
// showMainMenu() to bring the menu back.
//
// The module windows are created just after the login has been painted, not
// before it, so that the login appears sooner. Whatever needs one earlier
// goes through EnsureModuleWindows(); moduleWindow() does so itself.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace qv {

// The eight tiles of the main menu, in the menu's order.
enum class ModuleTile {
    Clienti,        // frmClienti
    Istruttori,     // frmIstruttori
    Magazzino,      // frmMagazzino
    Scadenzario,    // frmScadenzario
    MenuChiamate,   // frmMenuChiamate
    MenuStatsTel,   // frmMenuStatsTel
    MenuRegistro,   // frmMenuRegistro
    MenuStats,      // frmMenuStats
};

// Work a tile's click begins before the module windows are made and its
// window is shown, so that the two go on side by side (the schedule reads
// its year meanwhile). Handed to the window's opening, which takes it or
// drops it; only the module that began it knows what it is.
class HeadStart {
public:
    virtual ~HeadStart() = default;
};
using HeadStartOpening = std::function<void(std::unique_ptr<HeadStart>)>;

struct ModuleWindow {
    QPointer<QWidget> window;
    // Run by the menu just before it shows the window (for example to reset a
    // card); empty when the window needs nothing.
    std::function<void()> openedFromMenu;
    // Run in its place when the tile's click began something (setHeadStart),
    // given that; empty when the window takes nothing begun ahead.
    HeadStartOpening openedWithHeadStart;
};

void registerModuleWindow(ModuleTile tile, QWidget* window, std::function<void()> openedFromMenu = {},
                          HeadStartOpening openedWithHeadStart = {});
void unregisterModuleWindow(ModuleTile tile);
// The registered window (the module windows are created first when they are
// not yet), or nullptr when the module has none.
const ModuleWindow* moduleWindow(ModuleTile tile);

// What the tile's click begins first of all; set at start-up, before the
// module windows are made. An empty function: nothing.
void setHeadStart(ModuleTile tile, std::function<std::unique_ptr<HeadStart>()> begin);
// Begins the tile's head start: null when it has none or began nothing.
std::unique_ptr<HeadStart> beginHeadStart(ModuleTile tile);
// The window's opening, given what its tile's click began: what the window
// does not take is dropped.
void openModuleWindow(const ModuleWindow& module, std::unique_ptr<HeadStart> begun);

// Creates the module windows unless they exist already. Does nothing until the
// window set has said how (setModuleWindowsMaker).
void EnsureModuleWindows();
void setModuleWindowsMaker(std::function<void()> maker);

// Shows the main menu again; the menu registers how at start-up. Does nothing
// before that.
void showMainMenu();
void setMainMenuShower(std::function<void()> shower);

}  // namespace qv
