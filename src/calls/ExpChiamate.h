#pragma once
// The whole open year of calls, exported to a spreadsheet file.
#include "common/ui/lists/ListingWindow.h"

namespace qv {

class TfrmChiamate;

class TfrmExpChiamate : public ListingWindow {
    Q_OBJECT
public:
    explicit TfrmExpChiamate(const TfrmChiamate& card, QWidget* parent = nullptr);
};

}  // namespace qv
