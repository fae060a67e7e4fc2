#pragma once
// The sales of one month of the open year: a month chosen on the selection panel, then the grid and its export.
#include "common/ui/lists/ListingWindow.h"

namespace qv {

class TfrmRegistro;

class TfrmRiepMensileReg : public ListingWindow {
    Q_OBJECT
public:
    explicit TfrmRiepMensileReg(const TfrmRegistro& card, QWidget* parent = nullptr);
};

}  // namespace qv
