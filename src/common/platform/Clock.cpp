/*
 * Serves the clock seam: the system's local current time, unless a test has put another Clock in
 * its place through setClock.
 */
#include "common/platform/Clock.h"

#include "common/platform/SeamSlot.h"

namespace qv {

namespace {
class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
using Slot = SeamSlot<Clock, SystemClock>;
}  // namespace

Clock& clock() { return Slot::get(); }

void setClock(Clock* c) { Slot::set(c); }

}  // namespace qv
