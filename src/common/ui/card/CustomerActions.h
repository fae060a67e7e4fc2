#pragma once
// The customer card's six action buttons open windows of the customer-action
// module, which the card does not include: that module registers, at
// start-up, how to open each window under its object name, and the card asks
// with the customer it shows (its fields as a save would store them, saved or
// not, empty or not).
//
//   OpenCustomerAction(CustomerAction::InserisciTel, {this, customerRecord});
#include <QString>

#include "common/records/RecordBuffer.h"
#include "common/ui/window/FocusReturn.h"
#include "common/ui/window/HandBack.h"

class QWidget;

namespace qv {

struct CustomerActionRequest {
    QWidget* parent = nullptr;
    RecordBuffer customer;  // a CustomerRecord
};
using CustomerActionOpeners = HandBackTargets<CustomerActionRequest, struct CustomerActionOpener>;

namespace CustomerAction {
inline const QString InserisciTel = QStringLiteral("frmInserisciTel");  // a new call
inline const QString InserisciReg = QStringLiteral("frmInserisciReg");  // a new sale
inline const QString InserisciSca = QStringLiteral("frmInserisciSca");  // a new appointment
inline const QString ReportTel = QStringLiteral("frmReportTel");        // the customer's calls of a year
inline const QString ReportApp = QStringLiteral("frmReportApp");        // the customer's appointments
inline const QString ValoreTotale = QStringLiteral("frmValoreTotale");  // the customer's sales
}  // namespace CustomerAction

// False when no module has registered that window. However the window
// closes, the card is active again with the focus where it was.
inline bool OpenCustomerAction(const QString& window, const CustomerActionRequest& request) {
    const FocusReturn back(request.parent);
    return CustomerActionOpeners::handBack(window, request);
}

}  // namespace qv
