#pragma once
// The call search: up to ten filters over the open year's calls, one line per
// call found, and a double click that loads the call into the calls card (the
// target registered under the marker "chiamate").
#include <QString>

#include "common/search/RegisterLines.h"
#include "common/ui/lists/SearchWindow.h"

namespace qv {

// Its line is the call's line of common/search/RegisterLines.h (the customer's calls
// summary shows the same).
class TfrmTrovaChiamate : public SearchWindow {
    Q_OBJECT
public:
    // fileName: the year's file in the program folder ("2024.tel").
    explicit TfrmTrovaChiamate(const QString& fileName, QWidget* parent = nullptr);
};

}  // namespace qv
