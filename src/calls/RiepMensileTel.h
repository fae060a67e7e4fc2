#pragma once
// The calls of one month of the open year: a month chosen on the selection panel, then the grid and its export.
#include "common/ui/lists/ListingWindow.h"

namespace qv {

class TfrmChiamate;

class TfrmRiepMensileTel : public ListingWindow {
    Q_OBJECT
public:
    explicit TfrmRiepMensileTel(const TfrmChiamate& card, QWidget* parent = nullptr);
};

}  // namespace qv
