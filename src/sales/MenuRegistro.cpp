/*
 * Sets up the sales year menu as a YearMenuWindow with two boxes and keeps frmMenuRegistro
 * pointing at the live instance. The first box opens the sales card for the year typed, and the
 * second opens the profit summary, which asks for its own year. Each box reaches its window
 * through a global pointer; when that pointer is null, the action does nothing.
 */
#include "sales/MenuRegistro.h"

#include "common/ui/window/Markers.h"
#include "sales/MenuRiepCosti.h"
#include "sales/Registro.h"
#include "sales/SalesHelp.h"

namespace qv {

// Set by the constructor. The destructor clears it only while it still points at that instance, so
// a newer menu is not lost when an older one goes.
TfrmMenuRegistro* frmMenuRegistro = nullptr;

namespace {
YearMenuConfig salesMenu() {
    YearMenuConfig c;
    c.objectName = QStringLiteral("frmMenuRegistro");
    c.caption = QStringLiteral(" Quorvane 3.0 - Registro vendite e riepilogo profitti");
    c.infoName = QStringLiteral("lblInformazioni");
    c.info = QStringLiteral("In questo ambiente è possibile registrare le vendite effettuate nell'anno solare e "
                            "visualizzare il riepilogo dei profitti percepiti.");
    c.pictureName = QStringLiteral("imgVendite");
    c.glyph = art::Glyph::Cart;
    c.pictureCaption = QStringLiteral("Registro vendite");
    c.help = &MenuRegistroHelpTopic();
    c.boxes = {
        {
            .headingName = "intAnnoFatture",
            .heading = "Registro vendite:",
            .yearCaptionName = "titAnnoFatture",
            .yearFieldName = "txtAnnoFatture",
            .openName = "btnApriFatture",
            .openDescription = "Apri il registro vendite dell'anno indicato.",
            .open = [](YearMenuWindow&, const QString& year) {
                // The year goes to the existing sales card. Without that window there is nothing
                // to open.
                if (frmRegistro) frmRegistro->openYear(year);
            },
            .marker = Marker::Registro,
            .showOnClose = [] {
                // Called when the menu closes on this box, to bring the sales card back if it
                // exists.
                if (frmRegistro) frmRegistro->showFromYearMenu();
            },
        },
        {
            // The profit summary asks for its own year.
            .headingName = "intAnnoRiepStats",
            .heading = "Riepilogo profitti:",
            .openName = "btnApriRiepStats",
            .openDescription = "Apri il riepilogo profitti.",
            .marker = Marker::StatProfitti,
            .showOnClose = [] {
                // Shows the profit summary window, which resets its own filters before it appears.
                if (frmMenuRiepCosti) frmMenuRiepCosti->showFromYearMenu();
            },
        },
    };
    return c;
}
}  // namespace

// The constructor publishes the instance after the base window is built.
TfrmMenuRegistro::TfrmMenuRegistro(QWidget* parent) : YearMenuWindow(salesMenu(), parent) { frmMenuRegistro = this; }

TfrmMenuRegistro::~TfrmMenuRegistro() {
    if (frmMenuRegistro == this) frmMenuRegistro = nullptr;
}

}  // namespace qv
