#pragma once
// Dialog that checks a fiscal code and shows the verdict in a message box.
#include "validators/CheckDialog.h"

namespace qv {

class TfrmCodFisc : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);

private:
    void btnControllaClick() override;
};

}  // namespace qv
