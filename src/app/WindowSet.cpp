#include "app/WindowSet.h"

#include <QEvent>
#include <QMetaObject>

#include "calls/CallsWindows.h"
#include "common/ProgramFolder.h"
#include "common/WholeFile.h"
#include "common/ui/ModuleWindows.h"
#include "customer_actions/CustomerActionWindows.h"
#include "customers/Clienti.h"
#include "products/Magazzino.h"
#include "sales/SalesWindows.h"
#include "schedule/Scadenzario.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "app/Avvio.h"
#include "staff/Istruttori.h"

namespace qv {

TfrmAvvio* frmAvvio = nullptr;

namespace {

struct Module {
    void (*create)();
    void (*destroy)();
};

// The modules' single-instance windows, in creation order. Each creation
// function builds its window hidden and registers it under its tile.
const Module kModules[] = {
    {&CreateClientiWindow, &DestroyClientiWindow},
    {&CreateIstruttoriWindow, &DestroyIstruttoriWindow},
    {&CreateMagazzinoWindow, &DestroyMagazzinoWindow},
    {&CreateCallsWindows, &DestroyCallsWindows},
    {&CreateScadenzarioWindow, &DestroyScadenzarioWindow},
    {&CreateCustomerActionWindows, &DestroyCustomerActionWindows},
    {&CreateSalesWindows, &DestroySalesWindows},
};

bool modulesCreated = false;

// Everything that follows the login: none of it is needed to show the login,
// and all of it comes once the login has been painted.
void createFollowingWindows() {
    if (modulesCreated) return;
    // Set first: a module that looks another one up while being built must
    // not start the creation again.
    modulesCreated = true;
    // Before any window that writes to the program folder exists.
    RemoveWholeFileLeftovers(programFolder());
    frmAvvio = new TfrmAvvio;
    frmCambiaPassword = new TfrmCambiaPassword;
    for (const Module& m : kModules) m.create();
}

void destroyModuleWindows() {
    for (auto m = std::rbegin(kModules); m != std::rend(kModules); ++m) m->destroy();
    modulesCreated = false;
}

// Creates the module windows once the login has been painted, so that the
// login appears first. The call is queued on the login: it is dropped if the
// login is freed before it runs.
class AfterFirstPaint final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(watched, &EnsureModuleWindows, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void CreateWindowSet() {
    // Only the login: it is the window the user sees.
    frmPassword = new TfrmPassword;
    setMainMenuShower([] {
        EnsureModuleWindows();
        if (frmAvvio) frmAvvio->showMenu();
    });
    setModuleWindowsMaker(&createFollowingWindows);
    frmPassword->installEventFilter(new AfterFirstPaint(frmPassword));
}

void DestroyWindowSet() {
    setMainMenuShower({});
    setModuleWindowsMaker({});
    destroyModuleWindows();
    delete frmCambiaPassword;
    frmCambiaPassword = nullptr;
    delete frmAvvio;
    frmAvvio = nullptr;
    delete frmPassword;
    frmPassword = nullptr;
}

}  // namespace qv
