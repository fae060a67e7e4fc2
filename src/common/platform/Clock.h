#pragma once
// The clock seam: read it once per operation so that a date and a time shown
// together come from the same instant.
#include <QDateTime>

namespace qv {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

Clock& clock();
// nullptr goes back to the system clock.
void setClock(Clock* clock);

}  // namespace qv
