#pragma once
// Dialog that checks a VAT number, naming the office that issued it and shows the verdict in a message box.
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
