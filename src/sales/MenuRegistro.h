#pragma once
// The sales year menu: the main menu's sales tile opens it; a year of four
// digits opens the sales card over that year's ".ven" file, and the second
// box opens the profit summary, whatever the year field holds.
#include "common/ui/card/YearMenu.h"

namespace qv {

class TfrmMenuRegistro : public YearMenuWindow {
    Q_OBJECT
public:
    explicit TfrmMenuRegistro(QWidget* parent = nullptr);
    ~TfrmMenuRegistro() override;
};

extern TfrmMenuRegistro* frmMenuRegistro;

}  // namespace qv
