#pragma once
// The login window: the program's main window. The right password shows the
// main menu.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

inline const QString kDefaultPassword = QStringLiteral("vorticelampone");

class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    TfrmPassword();

    QLabel* lblRigo01;
    QLabel* lblRigo02;
    QLabel* lblRigo03;
    QLabel* lblRigo04;
    QLabel* lblRigo05;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QPushButton* btnCambiaPassword;

    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

    // Shows the window centred, with the focus in the password field.
    void showLogin();
    // The change window closed: an empty field, the window shown, the focus
    // in the field.
    void showAgain();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updateOK();
};

}  // namespace qv
