/*
 * Keeps process-wide state in function-local statics: a map from tile to its window and menu
 * callback, a hook that creates the module windows, and a hook that shows the main menu.
 * moduleWindow runs the creation hook before each lookup. A hook left unset turns its call into a
 * no-op.
 */
#include "common/ui/ModuleWindows.h"

#include <map>

namespace qv {

namespace {
std::map<ModuleTile, ModuleWindow>& registry() {
    static std::map<ModuleTile, ModuleWindow> map;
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

void registerModuleWindow(ModuleTile tile, QWidget* window, std::function<void()> openedFromMenu) {
    // Registering a tile again replaces its earlier entry.
    registry()[tile] = ModuleWindow{window, std::move(openedFromMenu)};
}

void unregisterModuleWindow(ModuleTile tile) { registry().erase(tile); }

const ModuleWindow* moduleWindow(ModuleTile tile) {
    EnsureModuleWindows();
    const auto it = registry().find(tile);
    // A missing tile and an entry with a null window both give nullptr.
    if (it == registry().end() || !it->second.window) return nullptr;
    return &it->second;
}

void EnsureModuleWindows() {
    if (moduleWindowsMaker()) moduleWindowsMaker()();
}

void setModuleWindowsMaker(std::function<void()> maker) { moduleWindowsMaker() = std::move(maker); }

void showMainMenu() {
    if (mainMenuShower()) mainMenuShower()();
}

void setMainMenuShower(std::function<void()> shower) { mainMenuShower() = std::move(shower); }

}  // namespace qv
