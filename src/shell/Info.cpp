#include "shell/Info.h"

#include <QLabel>
#include <QPushButton>

#include "shell/Artwork.h"
#include "shell/Clickables.h"
#include "shell/Maker.h"
#include "shell/Misc.h"
#include "shell/WindowLook.h"

namespace qv {

TfrmInfo::TfrmInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Quorvane 3.0"));
    setFixedWindowLook(this, QSize(473, 579));
    setVerticalGradient(this, Qt::black, Qt::white);

    addWhitePlate(this, QRect(24, 16, 425, 70));
    imgLogo = addPicture(this, QStringLiteral("imgLogo"),
                         art::heading({392, 54}, QStringLiteral("Quorvane 3.0"), QString(), QColor(0x40, 0x8A, 0xB3)));
    imgLogo->move(40, 24);
    imgWarning = addPicture(this, QStringLiteral("imgWarning"),
                            art::card({425, 249}, art::Glyph::Info, QStringLiteral("Informazioni e assistenza"),
                                      QColor(0x2E, 0x6E, 0x96)));
    imgWarning->move(24, 104);

    auto* note = new QLabel(QStringLiteral("Per informazioni sul software scrivere a:"), this);
    note->setGeometry(24, 372, 425, 24);
    note->setFont(sansFont(11, false));

    imgEmail = new ImageButton(QStringLiteral("imgEmail"), art::icon(art::Glyph::Mail, 32, QColor(0x2E, 0x6E, 0x96)),
                               QStringLiteral("Scrivi all'assistenza"), this);
    imgEmail->move(24, 410);
    lnkWeb = new LinkButton(QStringLiteral("lnkWeb"), kSupportMail, 14, this);
    lnkWeb->move(66, 414);
    bindLink(lnkWeb, imgEmail, [this] { lnkWebClick(); });

    btnChiudi = makeButton(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
    btnChiudi->setGeometry(349, 527, 100, 32);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmInfo::lnkWebClick() {
    TMisc::Open(QStringLiteral("\"mailto:") + kSupportMail + QStringLiteral("?subject=") +
                QStringLiteral("Software Quorvane 3.0") + QStringLiteral("&body=") +
                QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:") +
                QLatin1Char('"'));
}

}  // namespace qv
