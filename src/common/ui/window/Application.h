#pragma once
// The termination seam: Application.Terminate ends the event loop and the
// program. Tests record the call instead.
namespace qv {

class Termination {
public:
    virtual ~Termination() = default;
    virtual void terminate() = 0;
};

void terminateApplication();
// nullptr goes back to ending the real event loop.
void setTermination(Termination* termination);

}  // namespace qv
