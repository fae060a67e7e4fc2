#pragma once
// The sales register card: one sale of the year's ".ven" file at a time, with
// browsing, New, Save and Duplicate, the customer and article pickers, the
// fiscal-code check, the purchase e-mail, and the sale search, print,
// preview, listings and export. The sales year menu hands it the year's
// file, caption and year.
#include <memory>

#include "common/HelpTopic.h"
#include "common/ui/CardWindow.h"
#include "common/ui/YearlyHead.h"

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

class TfrmRegistro : public CardWindow {
    Q_OBJECT
public:
    explicit TfrmRegistro(QWidget* parent = nullptr);
    ~TfrmRegistro() override;

    // The card's help: the sales register.
    static const HelpTopic& helpTopic();

    // The year menu's hand-over: the year's file (program folder, year,
    // ".ven"), the caption and the year label, from the trimmed year.
    void openYear(const QString& year);
    // Shown by the year menu: a new card dated now, maximised.
    void showFromYearMenu();

    // The hidden path of the year's file and the year label, trimmed.
    QString file() const;
    QString year() const;

    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdEmailClick();
    void impClienteClick();
    void impArticoloClick();
    void btnCodFiscClick();

private:
    std::vector<CardField> fieldTable();

    std::unique_ptr<YearlyHead> head_;
};

// The single instance, created at start-up.
extern TfrmRegistro* frmRegistro;

}  // namespace qv
