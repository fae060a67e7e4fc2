/*
 * Builds the fixed-size information box: a black-to-white gradient, a white plate with the program
 * heading, an information card, a mail link row and a close button. Clicking either the mail icon
 * or its link runs lnkWebClick. That method builds a mailto string from kSupportMail with a fixed
 * subject and body and passes it to TMisc::Open.
 */
#include "shell/Info.h"

#include <QLabel>
#include <QPushButton>

#include "common/ui/window/Artwork.h"
#include "common/ui/window/Clickables.h"
#include "common/ui/window/TabOrder.h"
#include "common/ui/window/WindowLook.h"
#include "shell/Maker.h"
#include "shell/Misc.h"

namespace qv {

TfrmInfo::TfrmInfo(QWidget* parent) : QDialog(parent) {
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Quorvane 3.0"));
    setFixedWindowLook(this, QSize(473, 579));
    // Black at the top fading to white at the bottom, drawn before the window's own painting.
    setVerticalGradient(this, Qt::black, Qt::white);

    addWhitePlate(this, QRect(24, 16, 425, 70));
    imgLogo = addPicture(this, QStringLiteral("imgLogo"),
                         art::heading({392, 54}, QStringLiteral("Quorvane 3.0"), QString(), QColor(0x40, 0x8A, 0xB3)));
    imgLogo->move(40, 24);
    imgWarning = addPicture(this, QStringLiteral("imgWarning"),
                            art::card({425, 249}, art::Glyph::Info, QStringLiteral("Informazioni: scrivere a"),
                                      QColor(0x2E, 0x6E, 0x96)));
    imgWarning->move(24, 104);

    // addLinkRow wires the icon and the text to the same action and returns both, which are kept
    // in imgEmail and lnkWeb.
    const LinkRow mail = addLinkRow(this, QStringLiteral("imgEmail"),
                                    art::icon(art::Glyph::Mail, 32, QColor(0x2E, 0x6E, 0x96)),
                                    QStringLiteral("Scrivi all'assistenza"), kSupportMail, {24, 390},
                                    [this] { lnkWebClick(); });
    imgEmail = mail.icon;
    lnkWeb = mail.link;
    btnChiudi = addCloseButton(this, {349, 527});
}

void TfrmInfo::lnkWebClick() {
    // The argument is "mailto:", the address, "?subject=" with its text, then "&body=" with its
    // text, all enclosed in one pair of double quotes.
    TMisc::Open(QStringLiteral("\"mailto:") + kSupportMail + QStringLiteral("?subject=") +
                QStringLiteral("Software Quorvane 3.0") + QStringLiteral("&body=") +
                QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:") +
                QLatin1Char('"'));
}

}  // namespace qv
