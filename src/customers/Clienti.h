#pragma once
// The customer card: one customer of "Clienti.pro" at a time, with browsing,
// New and Save through the register card, the check buttons, the e-mail
// button and the buttons of the customer's lists, prints and actions.
#include <QWidget>

#include "common/HelpTopic.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class RegisterCard;

class TfrmClienti : public QWidget {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* parent = nullptr);
    ~TfrmClienti() override;

    // Run by the main menu just before it shows the card: each showing from
    // the menu starts from a new, empty card, maximised. A show that does not
    // come from the menu keeps what the card holds.
    void openedFromMenu();

    RegisterCard& card() { return *card_; }
    static const HelpTopic& helpTopic();

    // The controls, for the windows that read or fill the card.
    struct Controls {
        QLineEdit* txtCliente;
        QLineEdit* txtDataNasc;
        QLineEdit* txtComuneNasc;
        QComboBox* txtProvNasc;
        QLineEdit* txtSesso;
        QLineEdit* txtRecapito;
        QLineEdit* txtIndirizzoRes;
        QComboBox* txtProvRes;
        QLineEdit* txtComuneRes;
        QLineEdit* txtCapRes;
        QLineEdit* txtEstremi;
        QLineEdit* txtTelCasa;
        QLineEdit* txtTelUff;
        QLineEdit* txtTelCel;
        QLineEdit* txtFax;
        QLineEdit* txtEmail;
        QLineEdit* txtCodFisc;
        QLineEdit* txtCarta;
        QLineEdit* txtScadeCarta;
        QLineEdit* txtPartitaIva;
        QLineEdit* txtIban;
        QLineEdit* txtDocumento;
        QLineEdit* txtOccupazione;
        QLineEdit* txtCivile;
        QLineEdit* txtTitoli;
        QLineEdit* txtProdotti;
        QLineEdit* txtZona;
        QLineEdit* txtQuestioni;
        QLineEdit* txtNote;
        QCheckBox* chkRicontatta;
        QLabel* lblFile01;
        QLabel* lblFile02;
        QLabel* lblFile03;
        QLabel* lblDesc01;
        QLabel* lblDesc02;
        QLabel* lblDesc03;
        QLabel* lblPosizione;
        QLabel* panInfo;
    };
    Controls ui{};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildFields();
    QWidget* buildCommands();
    QWidget* buildButtons();
    void applyRules();
    void createCard();
    void normaliseOnLeave();

    void btnEmailClick();
    void cmdTrovaClick();
    void cmdGuidaClick();

    RegisterCard* card_ = nullptr;
};

// The single instance, created at start-up.
extern TfrmClienti* frmClienti;

// The window set: creates frmClienti hidden and puts it under the main menu's
// customer tile. The end of the run frees it.
void CreateClientiWindow();
void DestroyClientiWindow();

}  // namespace qv
