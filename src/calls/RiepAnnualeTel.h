#pragma once
// The calls of the open year, listed as the window opens, and their export.
#include "common/ui/lists/ListingWindow.h"

namespace qv {

class TfrmChiamate;

class TfrmRiepAnnualeTel : public ListingWindow {
    Q_OBJECT
public:
    explicit TfrmRiepAnnualeTel(const TfrmChiamate& card, QWidget* parent = nullptr);
};

}  // namespace qv
