#pragma once
// A new appointment or deadline for the customer shown on the customer card,
// appended to the year's schedule file: awaiting no confirmation and unpaid.
#include "customer_actions/EntryWindow.h"

namespace qv {

inline const QString kAppointmentEntrySaved =
    QStringLiteral("L'appuntamento corrente è stato salvato nello scadenzario.");

class TfrmInserisciSca : public EntryWindow {
    Q_OBJECT
public:
    explicit TfrmInserisciSca(QWidget* parent = nullptr);
};

}  // namespace qv
