#pragma once
// The sales register card: one sale of the year's ".ven" file at a time, with
// browsing, New, Save and Duplicate, the customer and article pickers, the
// fiscal-code check, the purchase e-mail, and the sale search, print,
// preview, listings and export. The sales year menu hands it the year's
// file, caption and year.
#include "common/platform/HelpTopic.h"
#include "common/ui/card/YearlyCard.h"

namespace qv {

// The save's messages for the date and time, in the order of the checks.
inline const YearlyHeadMessages kSaleHeadMessages{
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il giorno della data di vendita."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il giorno della data di vendita usando "
                   "due cifre."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il mese della data di vendita."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'ora della vendita."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora della vendita."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'ora della vendita usando due cifre."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora della vendita usando "
                   "due cifre."),
};
inline const QString kSaleCodiceRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice dell'articolo venduto.");
inline const QString kSaleTipologiaRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la tipologia dell'articolo venduto.");
inline const QString kSaleClienteRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare cognome e nome del cliente.");
inline const QString kSaleCodFiscRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente.");

inline const QString kSalesCaption = QStringLiteral(" Quorvane 3.0 - Registro vendite anno ");

class TfrmRegistro : public YearlyCardWindow {
    Q_OBJECT
public:
    explicit TfrmRegistro(QWidget* parent = nullptr);
    ~TfrmRegistro() override;

    // The card's help: the sales register.
    static const HelpTopic& helpTopic();

    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void cmdAnteprimaClick() override;
    void cmdEmailClick();
    void cmdRiepGiornalieroClick() override;
    void cmdRiepMensileClick() override;
    void cmdRiepAnnualeClick() override;
    void cmdEsportaClick() override;
    void impArticoloClick();
    void btnCodFiscClick();

private:
    std::vector<CardField> fieldTable();
};

// The single instance, created at start-up.
extern TfrmRegistro* frmRegistro;

}  // namespace qv
