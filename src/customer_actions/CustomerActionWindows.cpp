/*
 * Registers, under each customer action's name, an opener that builds the matching window on the
 * stack with the request's parent, fills it from the request's customer, calls opened() and runs
 * it modally. Each request therefore gets a fresh window, which is destroyed when exec returns.
 * kWindows lists the same six names so that DestroyCustomerActionWindows can unregister them.
 */
#include "customer_actions/CustomerActionWindows.h"

#include "common/ui/card/CustomerActions.h"
#include "common/ui/window/Dialogs.h"
#include "customer_actions/InserisciReg.h"
#include "customer_actions/InserisciSca.h"
#include "customer_actions/InserisciTel.h"
#include "customer_actions/ReportApp.h"
#include "customer_actions/ReportTel.h"
#include "customer_actions/ValoreTotale.h"

namespace qv {

namespace {

// A fresh window for each use: filled from the customer, shown modally, freed.
template <typename Window>
void registerOpener(const QString& name) {
    CustomerActionOpeners::registerTarget(name, [](const CustomerActionRequest& request) {
        // The window is a stack object with a parent; its destructor detaches it from the parent
        // when the lambda returns.
        Window window(request.parent);
        window.fillFrom(request.customer);
        window.opened();
        dialogs().exec(window);
    });
}

// This list must name the same actions as the registerOpener calls below, or an opener stays
// registered after destruction.
const QString* const kWindows[] = {&CustomerAction::InserisciTel, &CustomerAction::InserisciReg,
                                   &CustomerAction::InserisciSca, &CustomerAction::ReportTel,
                                   &CustomerAction::ReportApp,    &CustomerAction::ValoreTotale};

}  // namespace

void CreateCustomerActionWindows() {
    registerOpener<TfrmInserisciTel>(CustomerAction::InserisciTel);
    registerOpener<TfrmInserisciReg>(CustomerAction::InserisciReg);
    registerOpener<TfrmInserisciSca>(CustomerAction::InserisciSca);
    registerOpener<TfrmReportTel>(CustomerAction::ReportTel);
    registerOpener<TfrmReportApp>(CustomerAction::ReportApp);
    registerOpener<TfrmValoreTotale>(CustomerAction::ValoreTotale);
}

void DestroyCustomerActionWindows() {
    // Erasing a name that was never registered changes nothing.
    for (const QString* name : kWindows) CustomerActionOpeners::unregisterTarget(*name);
}

}  // namespace qv
