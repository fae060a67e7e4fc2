/*
 * Routes program termination through one replaceable Termination, by default one that calls
 * QCoreApplication::quit; setTermination(nullptr) restores that default.
 */
#include "common/ui/Application.h"

#include <QCoreApplication>

namespace qv {

namespace {
class QuitTermination final : public Termination {
public:
    void terminate() override { QCoreApplication::quit(); }
};
QuitTermination& quitTermination() {
    static QuitTermination t;
    return t;
}
Termination*& current() {
    // Function-local statics build the default at first use.
    static Termination* active = &quitTermination();
    return active;
}
}  // namespace

void terminateApplication() { current()->terminate(); }

void setTermination(Termination* t) { current() = t ? t : &quitTermination(); }

}  // namespace qv
