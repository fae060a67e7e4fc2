#pragma once
// The desktop seam: hands one argument to the desktop's open command, which
// passes web addresses, mail links, documents and folders to the user's
// default applications. Callers go through the opener (OpenWithDesktop in
// common/platform/Opener.h, or the shell's TMisc::Open), never here directly.
#include <QString>

namespace qv {

class Desktop {
public:
    virtual ~Desktop() = default;
    // The argument arrives whole, as one argument; nothing is run by a shell.
    virtual void open(const QString& argument) = 0;
};

Desktop& desktop();
// nullptr goes back to xdg-open.
void setDesktop(Desktop* desktop);

}  // namespace qv
