/*
 * Builds the login window at fixed positions and checks the typed password against the store. OK
 * is enabled only while the field holds more than blanks. OK or Return reads the store and
 * compares; on a match it shows the main menu and hides the login. The change button hands over to
 * the change window, which brings the login back through showAgain. Closing the login ends the
 * whole program.
 */
#include "shell/Password.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "common/text/Text.h"
#include "common/ui/input/EditInput.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/window/Application.h"
#include "common/ui/window/Clickables.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/ModuleWindows.h"
#include "common/ui/window/TabOrder.h"
#include "common/ui/window/WindowLook.h"
#include "shell/CambiaPassword.h"
#include "shell/PasswordStore.h"
#include "shell/ShellWindows.h"

namespace qv {

// Defined here and declared in shell/ShellWindows.h; CreateWindowSet assigns it.
TfrmPassword* frmPassword = nullptr;

namespace {
const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
const QString kReadError = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si consiglia di "
    "reinstallare il software.");
}  // namespace

TfrmPassword::TfrmPassword() {
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("frmPassword"));
    // The title shows the default password with its first character upper-cased and the rest as
    // written.
    setWindowTitle(QStringLiteral(" Quorvane 3.0 - ") + UpperAscii(kDefaultPassword.left(1)) + kDefaultPassword.mid(1));
    setFixedWindowLook(this, QSize(434, 419));

    lblRigo01 = addLabel(this, QStringLiteral("lblRigo01"),
                         QStringLiteral("E' possibile proteggere l'accesso al programma"), 40, 40);
    lblRigo02 = addLabel(this, QStringLiteral("lblRigo02"), QStringLiteral("con una password di propria scelta."), 40, 62);
    lblRigo03 = addLabel(this, QStringLiteral("lblRigo03"),
                         QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), 40, 104);
    lblRigo04 = addLabel(this, QStringLiteral("lblRigo04"),
                         QStringLiteral("usare la password \"") + kDefaultPassword +
                             QStringLiteral("\" (senza le virgolette)."),
                         40, 126);
    // Through the palette: a style sheet would start Qt's style sheet engine
    // before the login can be shown.
    for (QLabel* l : {lblRigo03, lblRigo04}) {
        QPalette red = l->palette();
        red.setColor(QPalette::WindowText, QColor(0xDC, 0x14, 0x3C));
        l->setPalette(red);
    }
    lblRigo05 = addLabel(this, QStringLiteral("lblRigo05"), QStringLiteral("Immettere la password e premere OK."), 40, 168);

    txtPassword = NewFieldEdit(this, QStringLiteral("txtPassword"));
    txtPassword->setAccessibleName(QStringLiteral("Password"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setGeometry(40, 210, 354, 30);

    cmdOK = DialogButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setGeometry(40, 270, 110, 34);
    // Nothing fires textChanged until the field's text changes, so the starting state of OK is set
    // here.
    cmdOK->setEnabled(false);
    cmdEsci = DialogButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
    cmdEsci->setGeometry(284, 270, 110, 34);
    btnCambiaPassword = DialogButton(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia Password"));
    btnCambiaPassword->setGeometry(40, 340, 354, 34);

    // Return submits under the same test as updateOK, so it does nothing while OK is disabled.
    applyFieldRule(txtPassword, {.rule = FieldRule::Plain, .onReturn = [this] {
                                     if (!Trim(txtPassword->text()).isEmpty()) cmdOKClick();
                                 }});
    // textChanged also follows changes made by code.
    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::updateOK);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::updateOK() { cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::cmdOKClick() {
    QString stored;
    try {
        // The stored form is only trimmed, while the typed password is upper-cased below, so a
        // stored form with lower-case letters never matches.
        stored = Trim(ReadStoredPassword());
    } catch (const std::exception&) {
        // A read that throws a std::exception ends the attempt with the read error, and the typed
        // text stays in the field.
        showPlain(this, kReadError);
        return;
    }
    const QString typed = TrimUpper(txtPassword->text());
    // A blank password never opens the program, even with an empty store.
    if (!typed.isEmpty() && stored == typed) {
        showMainMenu();
        hide();
        return;
    }
    showWarning(this, kWrongPassword);
    // Clearing fires textChanged, so updateOK disables OK again until the next attempt is typed.
    txtPassword->clear();
    txtPassword->setFocus();
}

void TfrmPassword::cmdEsciClick() { close(); }

void TfrmPassword::btnCambiaPasswordClick() {
    // The change window is made once the login has been painted.
    EnsureModuleWindows();
    // showFromLogin is called only when the change window exists.
    if (frmCambiaPassword) frmCambiaPassword->showFromLogin();
    hide();
}

void TfrmPassword::showLogin() {
    centreOnScreen(this);
    show();
    activateWindow();
    txtPassword->setFocus();
}

void TfrmPassword::showAgain() {
    // Clearing first also disables OK through textChanged, so the returning login starts like a
    // fresh one.
    txtPassword->clear();
    showLogin();
}

void TfrmPassword::closeEvent(QCloseEvent* event) {
    // The main window: closing it ends the program.
    event->accept();
    // Esci reaches here through close(), so both it and the window's own close button end the
    // program.
    terminateApplication();
}

}  // namespace qv
