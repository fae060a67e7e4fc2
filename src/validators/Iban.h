#pragma once
// Dialog that checks a IBAN and shows the verdict in a message box.
#include "validators/CheckDialog.h"

namespace qv {

class TfrmIban : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* parent = nullptr);

private:
    void btnControllaClick() override;
};

}  // namespace qv
