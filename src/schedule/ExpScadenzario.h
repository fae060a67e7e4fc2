#pragma once
// The export of a whole schedule year: every record of the open year's file
// in a grid, in file order, written to "Scadenzario_e_Appuntamenti.xls".
#include "common/ui/lists/ExportWindow.h"

namespace qv {

class TfrmExpScadenzario : public ExportWindow {
    Q_OBJECT
public:
    // path: the open year's file (the card's lblFile).
    explicit TfrmExpScadenzario(const QString& path, QWidget* parent = nullptr);
};

// The card's command: a fresh window, filled, shown modally, freed.
void OpenScheduleExport(QWidget* parent, const QString& path);

}  // namespace qv
