#pragma once
// The sales of the whole open year in the grid, and its export.
#include "common/ui/lists/ListingWindow.h"

namespace qv {

class TfrmRegistro;

class TfrmRiepAnnualeReg : public ListingWindow {
    Q_OBJECT
public:
    explicit TfrmRiepAnnualeReg(const TfrmRegistro& card, QWidget* parent = nullptr);
};

}  // namespace qv
