/*
 * Creates the four sales windows at start-up and registers the two menus under their tiles.
 * DestroySalesWindows deletes them through frmMenuStats, frmMenuRegistro, frmMenuRiepCosti and
 * frmRegistro, in reverse creation order.
 */
#include "sales/SalesWindows.h"

#include "common/ui/window/ModuleWindows.h"
#include "sales/MenuRegistro.h"
#include "sales/MenuRiepCosti.h"
#include "sales/MenuStats.h"
#include "sales/Registro.h"

namespace qv {

void CreateSalesWindows() {
    new TfrmRegistro;
    new TfrmMenuRiepCosti;
    (new TfrmMenuRegistro)->registerUnder(ModuleTile::MenuRegistro);
    (new TfrmMenuStats)->registerUnder(ModuleTile::MenuStats);
}

void DestroySalesWindows() {
    delete frmMenuStats;
    delete frmMenuRegistro;
    delete frmMenuRiepCosti;
    delete frmRegistro;
}

}  // namespace qv
