#pragma once
// The calls made to a customer in a year, with their number.
#include "customer_actions/SummaryWindow.h"

namespace qv {

class TfrmReportTel : public SummaryWindow {
    Q_OBJECT
public:
    explicit TfrmReportTel(QWidget* parent = nullptr);
};

}  // namespace qv
