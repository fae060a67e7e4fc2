#pragma once
// The low-stock list: every product whose stock has come down to its own
// threshold, on the search's line, with find-next, print and a double click
// that loads the product into the card.
#include "common/ui/lists/ListWindow.h"

namespace qv {

// Listed when both texts are numbers and the stock is at most the
// threshold; a record whose stock or threshold is not a number is skipped.
bool IsLowOnStock(const char* record);

class TfrmSottoscorta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget* parent = nullptr);
};

// The card's low-stock command: a fresh list, filled, shown modally, freed.
void OpenLowStockList(QWidget* parent);

}  // namespace qv
