#pragma once
// The password-change window, opened from the login window.
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

// Said once the new password is in the store, and when the store could not
// be read or replaced (the old password then stays in force).
inline const QString kPasswordChanged = QStringLiteral("Modifica della password completata con successo.");
inline const QString kPasswordChangeFailed = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.");

class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    TfrmCambiaPassword();

    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;

    void cmdOKClick();
    void cmdEsciClick();

    // The login's opening call: empty fields, the window shown, the focus in
    // the old password.
    void showFromLogin();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updateOK();
    QLineEdit* addPasswordField(const char* name, const QString& caption, int y);
};

}  // namespace qv
