#pragma once
// The calls of one day of the open year: a day and a month chosen on the selection panel, then the grid and its export.
#include "common/ui/lists/ListingWindow.h"

namespace qv {

class TfrmChiamate;

class TfrmRiepGiornalieroTel : public ListingWindow {
    Q_OBJECT
public:
    explicit TfrmRiepGiornalieroTel(const TfrmChiamate& card, QWidget* parent = nullptr);
};

}  // namespace qv
