#include "app/Avvio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "app/AvvioHelp.h"
#include "app/WindowSet.h"
#include "common/ui/input/EditInput.h"
#include "common/ui/window/Application.h"
#include "common/ui/window/Artwork.h"
#include "common/ui/window/Clickables.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/Guida.h"
#include "common/ui/window/TabOrder.h"
#include "common/ui/window/WindowLook.h"
#include "shell/Info.h"
#include "shell/Maker.h"
#include "shell/Misc.h"
#include "shell/Password.h"
#include "shell/Splash.h"

namespace qv {

namespace {

struct TileLook {
    const char* picture;
    const char* button;
    const char* caption;
    const char* hint;
    art::Glyph glyph;
    QRgb color;
};

const TileLook kTiles[8] = {
    {"imgClienti", "btnClienti", "Clienti", "Apri l'anagrafica clienti.", art::Glyph::People, 0xFF2E7DB5},
    {"imgOperatori", "btnOperatori", "Operatori", "Apri l'archivio di operatori e agenti.", art::Glyph::Badge,
     0xFF3C9A6B},
    {"imgProdotti", "btnProdotti", "Prodotti", "Apri il magazzino di prodotti e servizi.", art::Glyph::Box,
     0xFFC07A2C},
    {"imgScadenzario", "btnScadenzario", "Scadenzario", "Apri lo scadenzario e gli appuntamenti.",
     art::Glyph::Calendar, 0xFF8E4BA8},
    {"imgChiamate", "btnChiamate", "Chiamate", "Apri il registro chiamate.", art::Glyph::Phone, 0xFF2A8C9E},
    {"imgStatTelefonate", "btnStatTelefonate", "Statistiche chiamate", "Apri i grafici delle chiamate mensili.",
     art::Glyph::Bars, 0xFF4F6FC4},
    {"imgVendite", "btnVendite", "Vendite", "Apri il registro vendite e il riepilogo profitti.", art::Glyph::Cart,
     0xFFB8433F},
    {"imgStatProfitti", "btnStatProfitti", "Statistiche entrate", "Apri i grafici delle entrate mensili.",
     art::Glyph::Pie, 0xFFA8862E},
};

const QSize kPanel(995, 692);
const QSize kTilePicture(200, 168);
const QSize kTileButton(200, 34);

}  // namespace

TfrmAvvio::TfrmAvvio() {
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Quorvane 3.0"));
    setVerticalGradient(this, QColor::fromRgba(0xFF408AB3), Qt::white);
    resize(1016, 713);

    // The design is a fixed panel, kept in the middle of the maximised window.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAvvio"));
    panel->setFixedSize(kPanel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(panel, 0, 0, Qt::AlignCenter);
    addWhitePlate(panel, QRect(QPoint(0, 0), kPanel));

    const QColor blue(0x2E, 0x6E, 0x96);
    // Pictures are drawn when the menu is first shown, not at start-up.
    icoIcona = new Picture(QStringLiteral("icoIcona"),
                           LazyPixmap({70, 70}, [=] { return art::icon(art::Glyph::Lock, 70, blue); }), panel);
    icoIcona->move(100, 14);
    icoTitolo = new Picture(
        QStringLiteral("icoTitolo"),
        LazyPixmap({520, 46}, [=] { return art::heading({520, 46}, QStringLiteral("Quorvane"), QString(), blue); }),
        panel);
    icoTitolo->move(186, 12);
    icoSottotitolo = new Picture(QStringLiteral("icoSottotitolo"), LazyPixmap({520, 28}, [] {
                                     return art::heading({520, 28},
                                                         QStringLiteral("Clienti, vendite, chiamate e appuntamenti"),
                                                         QString(), QColor(0x40, 0x8A, 0xB3));
                                 }),
                                 panel);
    icoSottotitolo->move(186, 60);
    icoVersione = new Picture(QStringLiteral("icoVersione"), LazyPixmap({110, 46}, [] {
                                  return art::heading({110, 46}, QStringLiteral("3.0"), QString(),
                                                      QColor(0xDC, 0x14, 0x3C));
                              }),
                              panel);
    icoVersione->move(716, 12);

    ImageButton** pictures[8] = {&imgClienti,  &imgOperatori,      &imgProdotti, &imgScadenzario,
                                 &imgChiamate, &imgStatTelefonate, &imgVendite,  &imgStatProfitti};
    ImageButton** buttons[8] = {&btnClienti,  &btnOperatori,      &btnProdotti, &btnScadenzario,
                                &btnChiamate, &btnStatTelefonate, &btnVendite,  &btnStatProfitti};
    void (TfrmAvvio::*handlers[8])() = {
        &TfrmAvvio::imgClientiClick,  &TfrmAvvio::imgOperatoriClick,      &TfrmAvvio::imgProdottiClick,
        &TfrmAvvio::imgScadenzarioClick, &TfrmAvvio::imgChiamateClick,    &TfrmAvvio::imgStatTelefonateClick,
        &TfrmAvvio::imgVenditeClick,  &TfrmAvvio::imgStatProfittiClick};
    for (int i = 0; i < 8; ++i) {
        const TileLook& t = kTiles[i];
        const QColor color = QColor::fromRgba(t.color);
        const QString hint = QString::fromUtf8(t.hint);
        const int x = 65 + (i % 4) * 225;
        const int y = 108 + (i / 4) * 232;
        *pictures[i] = new ImageButton(QString::fromLatin1(t.picture),
                                       LazyPixmap(kTilePicture, [&t, color] {
                                           return art::card(kTilePicture, t.glyph, QString(), color);
                                       }),
                                       hint, panel);
        (*pictures[i])->move(x, y);
        // The tile is one stop for the keyboard, its caption; the picture
        // answers the mouse.
        (*pictures[i])->setFocusPolicy(Qt::NoFocus);
        *buttons[i] = new ImageButton(QString::fromLatin1(t.button),
                                      LazyPixmap(kTileButton, [&t, color] {
                                          return art::buttonPicture(kTileButton, QString::fromUtf8(t.caption), color);
                                      }),
                                      hint, panel);
        (*buttons[i])->move(x, y + kTilePicture.height() + 8);
        // Known by the caption it shows; its hint describes it, as on the cards' buttons.
        (*buttons[i])->setAccessibleName(QString::fromUtf8(t.caption));
        (*buttons[i])->setAccessibleDescription(hint);
        connect(*pictures[i], &QAbstractButton::clicked, this, handlers[i]);
        connect(*buttons[i], &QAbstractButton::clicked, this, handlers[i]);
    }

    auto corner = [&](ImageButton*& button, const char* name, art::Glyph glyph, const char* hint, int x, int y,
                      void (TfrmAvvio::*handler)()) {
        button = new ImageButton(QString::fromLatin1(name),
                                 LazyPixmap({60, 60}, [=] { return art::icon(glyph, 60, blue); }),
                                 QString::fromUtf8(hint), panel);
        button->move(x, y);
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    corner(imgInfo, "imgInfo", art::Glyph::Info, "Informazioni su Quorvane 3.0.", 14, 14, &TfrmAvvio::imgInfoClick);
    corner(imgGuida, "imgGuida", art::Glyph::Help, "Visualizza la pagina della guida sensibile al contesto.", 921, 14,
           &TfrmAvvio::imgGuidaClick);
    corner(imgCopyright, "imgCopyright", art::Glyph::Copyright, "Riconoscimenti.", 14, 618,
           &TfrmAvvio::imgCopyrightClick);
    corner(imgEsci, "imgEsci", art::Glyph::Exit, "Esci dal programma.", 921, 618, &TfrmAvvio::imgEsciClick);

    icoSito = new ImageButton(QStringLiteral("icoSito"), LazyPixmap({790, 40}, [] {
                                  return art::heading({790, 40}, QStringLiteral("Visita il sito: ") + kMakerWebAddress,
                                                      QString(), QColor(0x40, 0x8A, 0xB3));
                              }),
                              QStringLiteral("Visita il sito del produttore."), panel);
    icoSito->move(102, 570);
    connect(icoSito, &QAbstractButton::clicked, this, &TfrmAvvio::icoSitoClick);
    // The menu opens on its first tile; Tab reads the corners above it first.
    btnClienti->setFocus();
}

void TfrmAvvio::openModule(ModuleTile tile) {
    // First what the tile begins ahead, so that it goes on while the window
    // is made and shown.
    std::unique_ptr<HeadStart> begun = beginHeadStart(tile);
    // A tile clicked before the module windows were created builds them now.
    EnsureModuleWindows();
    const ModuleWindow* module = moduleWindow(tile);
    if (!module) return;
    openModuleWindow(*module, std::move(begun));
    module->window->show();
    module->window->activateWindow();
    // hide(), never close(): closing the menu ends the program.
    hide();
}

void TfrmAvvio::imgInfoClick() {
    auto box = std::make_unique<TfrmInfo>(this);
    dialogs().exec(*box);
}

void TfrmAvvio::imgGuidaClick() { showHelp(this, AvvioHelp()); }

void TfrmAvvio::imgCopyrightClick() {
    auto box = std::make_unique<TfrmSplash>(this);
    dialogs().exec(*box);
}

void TfrmAvvio::imgEsciClick() { terminateApplication(); }

void TfrmAvvio::icoSitoClick() { TMisc::Open(kMakerWebAddress); }

void TfrmAvvio::showMenu() {
    showMaximized();
    activateWindow();
}

void TfrmAvvio::closeEvent(QCloseEvent* event) {
    event->accept();
    terminateApplication();
}

void StartProgram() {
    // Dates and numbers use the program's own fixed formats (common/text/Dates.h,
    // common/text/Numbers.h); nothing depends on the system locale, so there is
    // nothing to set here.
    CreateWindowSet();
    frmPassword->showLogin();
}

int RunProgram(QApplication& app) {
    // Only termination ends the program; hiding or closing windows never does.
    app.setQuitOnLastWindowClosed(false);
    // Qt's own buttons and dialogs (Annulla, the print dialog) speak Italian
    // like the rest of the program, whatever the system language.
    QTranslator qtItalian;
    if (qtItalian.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(&qtItalian);
    }
    // Before the first window: a screen reader never holds Qt's own interface
    // of a field's line edit, which would let a tool's text past its cap.
    UseEditAccessible();
    StartProgram();
    const int code = app.exec();
    DestroyWindowSet();
    return code;
}

}  // namespace qv
