#pragma once
// The customer search, also the customer picker of the calls, sales, schedule
// and profit-summary windows: the opener sets the marker naming its window,
// and the chosen customer is handed to the target registered under it
// (CustomerPick.h).
#include <QString>

#include "common/records/RecordBuffer.h"
#include "common/ui/lists/SearchWindow.h"

namespace qv {

// The customer's list line: name (26), "  Tel. " contact (15), "  " occupation
// (25), "  Prod. " products (30), "  " and the whole trimmed last field: the
// notes in the search, the pending issues in the recontact list.
LineBuilder CustomerListLine(int lastField);
QString BuildCustomerListLine(const RecordBuffer& record);

class TfrmTrovaClienti : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* parent = nullptr);
};

}  // namespace qv
