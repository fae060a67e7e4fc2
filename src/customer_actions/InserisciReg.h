#pragma once
// A new sale for the customer shown on the customer card, appended to the
// year's sales file.
#include "customer_actions/EntryWindow.h"

namespace qv {

inline const QString kSaleEntrySaved = QStringLiteral("La vendita corrente è stata salvata nel Registro vendite.");

class TfrmInserisciReg : public EntryWindow {
    Q_OBJECT
public:
    explicit TfrmInserisciReg(QWidget* parent = nullptr);
};

}  // namespace qv
