#pragma once
// The calls year menu: the main menu's calls tile opens it; a year of four
// digits opens the calls card over that year's ".tel" file.
#include "common/ui/card/YearMenu.h"

namespace qv {

class TfrmMenuChiamate : public YearMenuWindow {
    Q_OBJECT
public:
    explicit TfrmMenuChiamate(QWidget* parent = nullptr);
    ~TfrmMenuChiamate() override;
};

extern TfrmMenuChiamate* frmMenuChiamate;

}  // namespace qv
