/*
 * Ends the program through a replaceable seam: by default QuitTermination asks the Qt event loop
 * to quit, and setTermination swaps in another handler.
 */
#include "common/ui/window/Application.h"

#include <QCoreApplication>

#include "common/platform/SeamSlot.h"

namespace qv {

namespace {
class QuitTermination final : public Termination {
public:
    void terminate() override { QCoreApplication::quit(); }
};
using Slot = SeamSlot<Termination, QuitTermination>;
}  // namespace

void terminateApplication() { Slot::get().terminate(); }

void setTermination(Termination* t) { Slot::set(t); }

}  // namespace qv
