#pragma once
// The X selection, the text a middle click pastes. A seam: where the platform
// keeps no selection (the offscreen platform of the tests has none) a double
// stands in for it.
#include <QString>

namespace qv {

class XSelection {
public:
    virtual ~XSelection() = default;
    // False where the platform keeps no selection: a middle click pastes nothing.
    virtual bool available() const = 0;
    virtual QString text() const = 0;
};

XSelection& xSelection();
// nullptr goes back to the platform's selection.
void setXSelection(XSelection* selection);

}  // namespace qv
