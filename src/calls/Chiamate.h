#pragma once
// The calls register card: one call of the year's ".tel" file at a time, with
// browsing, New, Save and Duplicate, the customer picker, the fiscal-code and
// e-mail buttons, and the call search, print, preview, listings and export.
// The calls year menu hands it the year's file, caption and year.
#include <memory>

#include "common/HelpTopic.h"
#include "common/ui/CardWindow.h"
#include "common/ui/YearlyHead.h"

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

class TfrmChiamate : public CardWindow {
    Q_OBJECT
public:
    explicit TfrmChiamate(QWidget* parent = nullptr);
    ~TfrmChiamate() override;

    // The calls register's help, shown by the card and by the year menu.
    static const HelpTopic& helpTopic();

    // The year menu's hand-over: the year's file (program folder, year,
    // ".tel"), the caption and the year label, from the trimmed year.
    void openYear(const QString& year);
    // Shown by the year menu: a new card dated now, maximised.
    void showFromYearMenu();

    // The hidden path of the year's file and the year label, trimmed.
    QString file() const;
    QString year() const;

    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdRiepGiornalieroClick();
    void cmdRiepMensileClick();
    void cmdRiepAnnualeClick();
    void cmdEsportaClick();
    void impClienteClick();
    void btnEmailClick();
    void btnCodFiscClick();

private:
    std::vector<CardField> fieldTable();

    std::unique_ptr<YearlyHead> head_;
};

// The single instance, created at start-up.
extern TfrmChiamate* frmChiamate;

}  // namespace qv
