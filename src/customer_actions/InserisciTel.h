#pragma once
// A new call for the customer shown on the customer card, appended to the
// year's calls file.
#include "customer_actions/EntryWindow.h"

namespace qv {

// The register's own wording, as the sales and schedule windows confirm theirs.
inline const QString kCallEntrySaved = QStringLiteral("La chiamata corrente è stata salvata nel Registro chiamate.");

class TfrmInserisciTel : public EntryWindow {
    Q_OBJECT
public:
    explicit TfrmInserisciTel(QWidget* parent = nullptr);
};

}  // namespace qv
