#pragma once
// The password-change window, opened from the login window.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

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
