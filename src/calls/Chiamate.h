#pragma once
// The calls register card: one call of the year's ".tel" file at a time, with
// browsing, New, Save and Duplicate, the customer picker, the fiscal-code and
// e-mail buttons, and the call search, print, preview, listings and export.
// The calls year menu hands it the year's file, caption and year.
#include <memory>

#include "common/platform/HelpTopic.h"
#include "common/ui/card/YearlyCard.h"

class QLabel;

namespace qv {

// The save's messages, in the order of the checks.
inline const YearlyHeadMessages kCallHeadMessages{
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il giorno della chiamata."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il giorno della chiamata usando due "
                   "cifre."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il mese della data della chiamata."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'ora della chiamata."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora della chiamata."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'ora della chiamata usando due cifre."),
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i minuti dell'ora della chiamata usando "
                   "due cifre."),
};
inline const QString kCallOggettoRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'oggetto della chiamata.");
inline const QString kCallClienteRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare cognome e nome del cliente.");

inline const QString kCallsCaption = QStringLiteral(" Quorvane 3.0 - Registro chiamate anno ");

class TfrmChiamate : public YearlyCardWindow {
    Q_OBJECT
public:
    explicit TfrmChiamate(QWidget* parent = nullptr);
    ~TfrmChiamate() override;

    // The calls register's help, shown by the card and by the year menu.
    static const HelpTopic& helpTopic();

    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    void cmdAnteprimaClick() override;
    void cmdRiepGiornalieroClick() override;
    void cmdRiepMensileClick() override;
    void cmdRiepAnnualeClick() override;
    void cmdEsportaClick() override;
    void btnEmailClick();
    void btnCodFiscClick();

private:
    std::vector<CardField> fieldTable();
};

// The single instance, created at start-up.
extern TfrmChiamate* frmChiamate;

}  // namespace qv
