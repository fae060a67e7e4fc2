/*
 * Builds a fixed-size credits dialog over a vertical gradient: a logo card with the maker's name,
 * a link row to the maker's web address and a close button. A click on the link row runs
 * lnkWebClick, which hands the address to the desktop through TMisc::Open.
 */
#include "shell/Splash.h"

#include <QLabel>
#include <QPushButton>

#include "common/ui/window/Artwork.h"
#include "common/ui/window/Clickables.h"
#include "common/ui/window/TabOrder.h"
#include "common/ui/window/WindowLook.h"
#include "shell/Maker.h"
#include "shell/Misc.h"

namespace qv {

TfrmSplash::TfrmSplash(QWidget* parent) : QDialog(parent) {
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Quorvane 3.0 - ") + kRightsNotice);
    setFixedWindowLook(this, QSize(661, 467));
    setVerticalGradient(this, Qt::white, QColor::fromRgba(0xFF352525));

    imgLogo = addPicture(this, QStringLiteral("imgLogo"),
                         art::card({625, 380}, art::Glyph::Copyright,
                                   QStringLiteral("Quorvane 3.0 - ") + kMakerName, QColor(0x5A, 0x3A, 0x3A)));
    imgLogo->move(18, 12);

    // addLinkRow returns its icon and its link, and both are kept as members; the callback given
    // here handles the click.
    const LinkRow web = addLinkRow(this, QStringLiteral("imgWeb"),
                                   art::icon(art::Glyph::Globe, 32, QColor(0x2E, 0x6E, 0x96)),
                                   QStringLiteral("Visita il sito del produttore"), kMakerWebAddress, {18, 412},
                                   [this] { lnkWebClick(); });
    imgWeb = web.icon;
    lnkWeb = web.link;
    btnChiudi = addCloseButton(this, {543, 412});
}

void TfrmSplash::lnkWebClick() { TMisc::Open(kMakerWebAddress); }

}  // namespace qv
