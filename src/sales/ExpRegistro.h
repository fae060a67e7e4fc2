#pragma once
// The whole open year of sales, exported to a spreadsheet file.
#include "common/ui/lists/ListingWindow.h"

namespace qv {

class TfrmRegistro;

class TfrmExpRegistro : public ListingWindow {
    Q_OBJECT
public:
    explicit TfrmExpRegistro(const TfrmRegistro& card, QWidget* parent = nullptr);
};

}  // namespace qv
