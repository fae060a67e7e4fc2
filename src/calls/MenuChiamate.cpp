/*
 * Runs the calls year menu, a year menu window built from callsMenu's single box. That box's open
 * button hands the typed year to the global calls card, and when the menu closes the card is shown
 * again. If no card exists, both actions do nothing. The constructor and destructor keep
 * frmMenuChiamate pointing at the live menu.
 */
#include "calls/MenuChiamate.h"

#include "calls/Chiamate.h"
#include "common/ui/window/Markers.h"

namespace qv {

TfrmMenuChiamate* frmMenuChiamate = nullptr;

namespace {
YearMenuConfig callsMenu() {
    YearMenuConfig c;
    c.objectName = QStringLiteral("frmMenuChiamate");
    c.caption = QStringLiteral(" Quorvane 3.0 - Registro chiamate");
    c.info = QStringLiteral(
        "In questo ambiente è possibile registrare le chiamate fatte ai propri clienti nell'anno solare.");
    c.pictureName = QStringLiteral("imgChiamate");
    c.glyph = art::Glyph::Phone;
    c.pictureCaption = QStringLiteral("Registro chiamate");
    // Points at the same static topic the card uses, so the menu and the card show the same help.
    c.help = &TfrmChiamate::helpTopic();
    c.boxes = {{
        .headingName = "intAnnoChiamate",
        .heading = "Registro chiamate:",
        .yearCaptionName = "titAnnoPreventivi",
        .yearFieldName = "txtAnnoPreventivi",
        .openName = "btnApriPreventivi",
        .openDescription = "Apri il registro chiamate dell'anno indicato.",
        .open = [](YearMenuWindow&, const QString& year) {
            // The menu itself is not used; the year goes straight to the card.
            if (frmChiamate) frmChiamate->openYear(year);
        },
        .marker = Marker::Chiamate,
        .showOnClose = [] {
            if (frmChiamate) frmChiamate->showFromYearMenu();
        },
    }};
    return c;
}
}  // namespace

TfrmMenuChiamate::TfrmMenuChiamate(QWidget* parent) : YearMenuWindow(callsMenu(), parent) { frmMenuChiamate = this; }

TfrmMenuChiamate::~TfrmMenuChiamate() {
    // Clears the global only if it still points at this menu.
    if (frmMenuChiamate == this) frmMenuChiamate = nullptr;
}

}  // namespace qv
