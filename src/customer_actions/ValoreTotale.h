#pragma once
// The sales concluded with a customer in a year, with the total of their
// amounts.
#include "common/records/RecordBuffer.h"
#include "customer_actions/SummaryWindow.h"

namespace qv {

// "Data: " date (10), "  Ora: " time (5), "  Cod. art. " code (20), "  € "
// amount (12), "  Tipo: " type (25), "  " and the whole description.
const LineBuilder& SaleSummaryLine();

class TfrmValoreTotale : public SummaryWindow {
    Q_OBJECT
public:
    explicit TfrmValoreTotale(QWidget* parent = nullptr);
};

}  // namespace qv
