/*
 * Holds the process-wide clock. clock() returns the active one, which starts as the system clock.
 * setClock swaps in another clock, and a null pointer restores the system clock. Only a raw
 * pointer is stored, so whoever passes a clock must keep it alive while it is set.
 */
#include "common/Clock.h"

namespace qv {

namespace {
class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
SystemClock& systemClock() {
    static SystemClock system;
    return system;
}
Clock*& current() {
    static Clock* active = &systemClock();
    return active;
}
}  // namespace

Clock& clock() { return *current(); }

void setClock(Clock* c) { current() = c ? c : &systemClock(); }

}  // namespace qv
