/*
 * Lets the user replace the stored login password. Each edit in any of the three masked fields
 * re-runs updateOK, which enables OK only while all three hold more than blanks. cmdOKClick checks
 * in order: the old password against the stored one, then that the new one matches its
 * confirmation, then that it can be stored, and only then writes it. Each failed check shows a
 * message, clears the fields concerned, sets the focus and returns. However the window closes,
 * closeEvent brings the login window back when it exists.
 */
#include "shell/CambiaPassword.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "common/text/Text.h"
#include "common/ui/input/EditInput.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/window/Clickables.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/TabOrder.h"
#include "common/ui/window/WindowLook.h"
#include "shell/Password.h"
#include "shell/PasswordStore.h"
#include "shell/ShellWindows.h"

namespace qv {

TfrmCambiaPassword* frmCambiaPassword = nullptr;

namespace {
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i "
    "valori.");
const QString kNotStorable = QStringLiteral(
    "Attenzione: la nuova password non può essere memorizzata. Usare meno di 256 caratteri, scegliendoli tra "
    "lettere, cifre, segni di punteggiatura e lettere accentate dell'alfabeto latino.");
}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword() {
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));
    setFixedWindowLook(this, QSize(434, 371));

    lblRigo01 = addLabel(this, QStringLiteral("lblRigo01"),
                         QStringLiteral("Per cambiare la password, compilare i campi"), 40, 30);
    lblRigo02 = addLabel(this, QStringLiteral("lblRigo02"),
                         QStringLiteral("sottostanti e premere il pulsante OK."), 40, 52);
    txtPasswordOld = addPasswordField("PasswordOld", QStringLiteral("Vecchia PW:"), 100);
    txtPasswordNew = addPasswordField("PasswordNew", QStringLiteral("Nuova PW:"), 150);
    txtConferma = addPasswordField("Conferma", QStringLiteral("Conferma nuova PW:"), 200);

    cmdOK = DialogButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setGeometry(40, 280, 110, 34);
    // OK starts disabled because the fields start empty; only updateOK turns it on.
    cmdOK->setEnabled(false);
    cmdEsci = DialogButton(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"));
    cmdEsci->setGeometry(284, 280, 110, 34);

    // Return only moves round the three fields; it never presses OK.
    applyFieldRule(txtPasswordOld, {.rule = FieldRule::Plain, .returnTarget = txtPasswordNew});
    applyFieldRule(txtPasswordNew, {.rule = FieldRule::Plain, .returnTarget = txtConferma});
    applyFieldRule(txtConferma, {.rule = FieldRule::Plain, .returnTarget = txtPasswordOld});
    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

QLineEdit* TfrmCambiaPassword::addPasswordField(const char* name, const QString& caption, int y) {
    // Control names are built from the name argument: "PasswordOld" gives "lblPasswordOld" and
    // "txtPasswordOld". The label sits 6 pixels below the field's top.
    auto* label = addLabel(this, QStringLiteral("lbl") + QLatin1String(name), caption, 40, y + 6);
    QLineEdit* edit = NewFieldEdit(this, QStringLiteral("txt") + QLatin1String(name));
    edit->setAccessibleName(caption);
    edit->setEchoMode(QLineEdit::Password);
    edit->setGeometry(190, y, 204, 30);
    // With the buddy set, the label's mnemonic moves the focus into its field.
    label->setBuddy(edit);
    connect(edit, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOK);
    return edit;
}

void TfrmCambiaPassword::updateOK() {
    // Trim makes a field holding only spaces count as empty.
    cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty() &&
                      !Trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::showFromLogin() {
    // All three fields are cleared on every opening, so text from an earlier attempt never
    // remains.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    centreOnScreen(this);
    show();
    activateWindow();
    txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::cmdOKClick() {
    QString stored;
    try {
        // A read that throws shows the general failure message and stops before anything is
        // compared or written.
        stored = Trim(ReadStoredPassword());
    } catch (const std::exception&) {
        showPlain(this, kPasswordChangeFailed);
        return;
    }
    // The typed old password is trimmed and upper-cased before the comparison. New passwords are
    // stored in that same form, so typing "abc" matches a stored "ABC".
    const QString old = TrimUpper(txtPasswordOld->text());
    // An empty old password is refused even when the stored value is empty too.
    if (old.isEmpty() || stored != old) {
        showPlain(this, kOldWrong);
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        return;
    }
    // This comparison only trims and keeps letter case. "Abc" against "ABC" is rejected here, even
    // though both would be stored as "ABC".
    if (Trim(txtPasswordNew->text()) != Trim(txtConferma->text())) {
        showPlain(this, kNotConfirmed);
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }
    const QString storedForm = TrimUpper(txtPasswordNew->text());
    // The cipher keeps only 255 characters of codes up to 255: anything else
    // would be stored in a form no later login could match.
    if (!IsStorablePassword(storedForm)) {
        showWarning(this, kNotStorable);
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        return;
    }
    try {
        // Only a successful write reaches the success message below.
        WriteStoredPassword(storedForm);
    } catch (const std::exception&) {
        showPlain(this, kPasswordChangeFailed);
        return;
    }
    showPlain(this, kPasswordChanged);
    // close() goes through closeEvent, which shows the login window again.
    close();
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }

void TfrmCambiaPassword::closeEvent(QCloseEvent* event) {
    event->accept();
    // frmPassword may be null; the login window is shown again only when it exists.
    if (frmPassword) frmPassword->showAgain();
}

}  // namespace qv
