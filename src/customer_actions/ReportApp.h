#pragma once
// The appointments and deadlines taken with a customer in a year, with the
// total of their amounts.
#include "customer_actions/SummaryWindow.h"

namespace qv {

class TfrmReportApp : public SummaryWindow {
    Q_OBJECT
public:
    explicit TfrmReportApp(QWidget* parent = nullptr);
};

}  // namespace qv
