#include "shell/menu/WindowSet.h"

#include "common/ui/ModuleWindows.h"
#include "customers/Clienti.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "shell/menu/Avvio.h"

namespace qv {

TfrmAvvio* frmAvvio = nullptr;

void CreateWindowSet() {
    // The login first: it is the window the user sees.
    frmPassword = new TfrmPassword;
    frmAvvio = new TfrmAvvio;
    frmCambiaPassword = new TfrmCambiaPassword;
    setMainMenuShower([] {
        if (frmAvvio) frmAvvio->showMenu();
    });
    // Module windows follow here, in start-up order: each module's creation
    // function builds its window hidden and registers it under its tile.
    CreateClientiWindow();
}

void DestroyWindowSet() {
    setMainMenuShower({});
    DestroyClientiWindow();
    delete frmCambiaPassword;
    frmCambiaPassword = nullptr;
    delete frmAvvio;
    frmAvvio = nullptr;
    delete frmPassword;
    frmPassword = nullptr;
}

}  // namespace qv
