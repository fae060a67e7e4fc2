/*
 * Holds the registries behind the menu's view of the module windows: tile to window, tile to
 * head-start function, and the two hooks that make the windows and show the main menu. Each one is
 * a function-local static built on first use, so registering at start-up does not depend on the
 * order in which statics are initialised. moduleWindow runs the maker before it looks a tile up,
 * and openModuleWindow chooses between the window's two openings.
 */
#include "common/ui/window/ModuleWindows.h"

#include <map>

namespace qv {

namespace {
std::map<ModuleTile, ModuleWindow>& registry() {
    static std::map<ModuleTile, ModuleWindow> map;
    return map;
}
std::map<ModuleTile, std::function<std::unique_ptr<HeadStart>()>>& headStarts() {
    static std::map<ModuleTile, std::function<std::unique_ptr<HeadStart>()>> map;
    return map;
}
std::function<void()>& moduleWindowsMaker() {
    static std::function<void()> maker;
    return maker;
}
std::function<void()>& mainMenuShower() {
    static std::function<void()> shower;
    return shower;
}
}  // namespace

void registerModuleWindow(ModuleTile tile, QWidget* window, std::function<void()> openedFromMenu,
                          HeadStartOpening openedWithHeadStart) {
    // A second registration for the same tile replaces the first.
    registry()[tile] = ModuleWindow{window, std::move(openedFromMenu), std::move(openedWithHeadStart)};
}

void unregisterModuleWindow(ModuleTile tile) { registry().erase(tile); }

const ModuleWindow* moduleWindow(ModuleTile tile) {
    EnsureModuleWindows();
    const auto it = registry().find(tile);
    // A window destroyed after it was registered leaves a null QPointer and counts as no window.
    if (it == registry().end() || !it->second.window) return nullptr;
    return &it->second;
}

void setHeadStart(ModuleTile tile, std::function<std::unique_ptr<HeadStart>()> begin) {
    if (begin) {
        // An empty function is erased rather than stored, so beginHeadStart never calls an empty
        // std::function.
        headStarts()[tile] = std::move(begin);
    } else {
        headStarts().erase(tile);
    }
}

std::unique_ptr<HeadStart> beginHeadStart(ModuleTile tile) {
    const auto it = headStarts().find(tile);
    // The result is null both when the tile has no function and when the function itself returns
    // null.
    return it == headStarts().end() ? nullptr : it->second();
}

void openModuleWindow(const ModuleWindow& module, std::unique_ptr<HeadStart> begun) {
    if (begun && module.openedWithHeadStart) {
        module.openedWithHeadStart(std::move(begun));
        return;
    }
    // What the window cannot take is destroyed before openedFromMenu runs.
    begun.reset();
    if (module.openedFromMenu) module.openedFromMenu();
}

void EnsureModuleWindows() {
    // The maker runs on every call, so it must skip windows that already exist itself.
    if (moduleWindowsMaker()) moduleWindowsMaker()();
}

void setModuleWindowsMaker(std::function<void()> maker) { moduleWindowsMaker() = std::move(maker); }

void showMainMenu() {
    if (mainMenuShower()) mainMenuShower()();
}

void setMainMenuShower(std::function<void()> shower) { mainMenuShower() = std::move(shower); }

}  // namespace qv
