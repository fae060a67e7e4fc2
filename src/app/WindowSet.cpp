#include "app/WindowSet.h"

#include <QEvent>
#include <QMetaObject>

#include "app/Avvio.h"
#include "calls/CallsWindows.h"
#include "common/files/WholeFile.h"
#include "common/platform/ProgramFolder.h"
#include "common/ui/window/ModuleWindows.h"
#include "customer_actions/CustomerActionWindows.h"
#include "customers/Clienti.h"
#include "products/Magazzino.h"
#include "sales/SalesWindows.h"
#include "schedule/Imminenti.h"
#include "schedule/Scadenzario.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "staff/Istruttori.h"

namespace qv {

TfrmAvvio* frmAvvio = nullptr;

namespace {

// Runs `then` once the window it watches has been painted for the first
// time, queued on that window: dropped if the window is freed before it runs.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QObject* watched, void (*then)()) : QObject(watched), then_(then) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(watched, then_, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    void (*then_)();
};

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
    frmAvvio->installEventFilter(new AfterFirstPaint(frmAvvio, &AfterMainMenuPainted));
    frmCambiaPassword = new TfrmCambiaPassword;
    for (const Module& m : kModules) m.create();
}

void destroyModuleWindows() {
    for (auto m = std::rbegin(kModules); m != std::rend(kModules); ++m) m->destroy();
    modulesCreated = false;
}

}  // namespace

void AfterMainMenuPainted() { PrepareWarningSound(); }

void SetTileHeadStarts() {
    // The schedule tile's click reads the year while the window is made and shown.
    setHeadStart(ModuleTile::Scadenzario, [] { return std::unique_ptr<HeadStart>(StartImminentCount()); });
}

void CreateWindowSet() {
    // Only the login: it is the window the user sees.
    frmPassword = new TfrmPassword;
    SetTileHeadStarts();
    setMainMenuShower([] {
        EnsureModuleWindows();
        if (frmAvvio) frmAvvio->showMenu();
    });
    setModuleWindowsMaker(&createFollowingWindows);
    // The module windows once the login has been painted, so that the login
    // appears first.
    frmPassword->installEventFilter(new AfterFirstPaint(frmPassword, &EnsureModuleWindows));
}

void DestroyWindowSet() {
    setMainMenuShower({});
    setHeadStart(ModuleTile::Scadenzario, {});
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
