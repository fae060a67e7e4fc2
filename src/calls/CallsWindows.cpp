/*
 * Creates and frees the calls register's three windows: the card, the calls year menu and the
 * chart's year menu. The two menus are registered under their main-menu tiles so that the tiles
 * can show them. The card has no tile of its own. Freeing runs in reverse creation order.
 */
#include "calls/CallsWindows.h"

#include "calls/Chiamate.h"
#include "calls/MenuChiamate.h"
#include "calls/MenuStatsTel.h"

namespace qv {

// Only the two menus are registered under a tile, so the calls tile opens the year menu and never
// the card directly. The card comes first, before the menus that are built after it.
void CreateCallsWindows() {
    // The new card's pointer is not kept in this function. DestroyCallsWindows frees it through
    // frmChiamate.
    new TfrmChiamate;
    (new TfrmMenuChiamate)->registerUnder(ModuleTile::MenuChiamate);
    (new TfrmMenuStatsTel)->registerUnder(ModuleTile::MenuStatsTel);
}

// Deletes in reverse creation order: the two menus first, then the card. This matches how
// destroyModuleWindows walks kModules backwards.
void DestroyCallsWindows() {
    delete frmMenuStatsTel;
    delete frmMenuChiamate;
    delete frmChiamate;
}

}  // namespace qv
