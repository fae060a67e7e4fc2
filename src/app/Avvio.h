#pragma once
// The main menu, shown after the login: eight module tiles, the information
// and credits boxes, the general help and the exit. Also the program's
// start-up.
#include <QWidget>

#include "common/ui/window/ModuleWindows.h"

class QApplication;

namespace qv {

class ImageButton;
class Picture;

class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    TfrmAvvio();

    // Tiles: a picture and a button picture each, both running one handler.
    ImageButton* imgClienti;
    ImageButton* btnClienti;
    ImageButton* imgOperatori;
    ImageButton* btnOperatori;
    ImageButton* imgProdotti;
    ImageButton* btnProdotti;
    ImageButton* imgScadenzario;
    ImageButton* btnScadenzario;
    ImageButton* imgChiamate;
    ImageButton* btnChiamate;
    ImageButton* imgStatTelefonate;
    ImageButton* btnStatTelefonate;
    ImageButton* imgVendite;
    ImageButton* btnVendite;
    ImageButton* imgStatProfitti;
    ImageButton* btnStatProfitti;

    ImageButton* imgInfo;
    ImageButton* imgGuida;
    ImageButton* imgCopyright;
    ImageButton* imgEsci;
    ImageButton* icoSito;
    Picture* icoTitolo;
    Picture* icoSottotitolo;
    Picture* icoVersione;
    Picture* icoIcona;

    void imgClientiClick() { openModule(ModuleTile::Clienti); }
    void imgOperatoriClick() { openModule(ModuleTile::Istruttori); }
    void imgProdottiClick() { openModule(ModuleTile::Magazzino); }
    void imgScadenzarioClick() { openModule(ModuleTile::Scadenzario); }
    void imgChiamateClick() { openModule(ModuleTile::MenuChiamate); }
    void imgStatTelefonateClick() { openModule(ModuleTile::MenuStatsTel); }
    void imgVenditeClick() { openModule(ModuleTile::MenuRegistro); }
    void imgStatProfittiClick() { openModule(ModuleTile::MenuStats); }
    void imgInfoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void imgEsciClick();
    void icoSitoClick();

    // Shown maximised and active (after the login, or when a module closes).
    void showMenu();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Shows the tile's module window (built first if start-up has not yet),
    // then hides the menu; a tile whose module has no window does nothing.
    void openModule(ModuleTile tile);
};

// Creates and shows the login; the other windows follow once it has been
// painted (CreateWindowSet). No file is touched before that.
void StartProgram();
// StartProgram, then the event loop until the program is terminated.
int RunProgram(QApplication& app);

}  // namespace qv
