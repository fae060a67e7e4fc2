#pragma once
// Dialog that checks a credit-card number and shows the verdict in a message
// box, naming the brand of a valid one.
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
