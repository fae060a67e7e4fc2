#pragma once
// The product archive export: a grid of every product in file order and the
// command that writes it to "Magazzino.xls"; a column table over the shared
// export window. The description comes before the accessories, as on the
// card; the threshold, the attachments and the folder fields are not
// exported.
#include "common/platform/HelpTopic.h"
#include "common/ui/lists/ExportWindow.h"

namespace qv {

// "Magazzino.pro", 23 columns, "Magazzino.xls", sheet "Magazzino".
ExportWindowConfig ProductExportConfig();
const HelpTopic& ExpMagazzinoHelpTopic();

class TfrmExpMagazzino : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget* parent = nullptr);
};

// The card's export command: a fresh window, shown at once, filled, run modally, freed.
void OpenProductExport(QWidget* parent);

}  // namespace qv
