#pragma once
// Dialog that checks a VAT number and shows the verdict in a message box,
// naming the office that issued a valid one.
#include "validators/CheckDialog.h"

namespace qv {

class TfrmPartitaIva : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);

private:
    void btnControllaClick() override;
};

}  // namespace qv
