#include "app/WindowSet.h"

#include <QEvent>
#include <QMetaObject>

#include "calls/CallsWindows.h"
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

void createModuleWindows() {
    if (modulesCreated) return;
    // Set first: a module that looks another one up while being built must
    // not start the creation again.
    modulesCreated = true;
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
    // The login first: it is the window the user sees.
    frmPassword = new TfrmPassword;
    frmAvvio = new TfrmAvvio;
    frmCambiaPassword = new TfrmCambiaPassword;
    setMainMenuShower([] {
        if (frmAvvio) frmAvvio->showMenu();
    });
    setModuleWindowsMaker(&createModuleWindows);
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
