#pragma once
// Dialog that checks a credit-card number, naming the brand and shows the verdict in a message box.
#include "validators/CheckDialog.h"

namespace qv {

class TfrmCarta : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* parent = nullptr);

private:
    void btnControllaClick() override;
};

}  // namespace qv
