#pragma once
// The sales of one day of the open year: a day and a month chosen on the selection panel, then the grid and its export.
#include "common/ui/lists/ListingWindow.h"

namespace qv {

class TfrmRegistro;

class TfrmRiepGiornalieroReg : public ListingWindow {
    Q_OBJECT
public:
    explicit TfrmRiepGiornalieroReg(const TfrmRegistro& card, QWidget* parent = nullptr);
};

}  // namespace qv
