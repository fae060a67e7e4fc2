#pragma once
// The staff card: one operator or agent of "Dipendenti.pro" at a time, with
// the current contract's dates, notice and pay; browsing, New and Save, the
// check buttons, the e-mail button, the search, the renewals list, print and
// preview, the export and the attachments.
#include "common/platform/HelpTopic.h"
#include "common/ui/card/CardWindow.h"

namespace qv {

inline const QString kCognomeRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del Cliente.");
inline const QString kNomeRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");
inline const QString kDecorrenzaRequired = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data di decorrenza dell'acquisto rateale "
    "effettuato.");
inline const QString kScadenzaRequired = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data di scadenza della prossima rata.");
inline const QString kPreavvisoRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso.");

// "Attenzione: la data di decorrenza <text> non esiste. ..." and the same for
// the expiry, and the interval message naming both dates.
QString DecorrenzaMissingMessage(const QString& trimmedText);
QString ScadenzaMissingMessage(const QString& trimmedText);
QString IntervalMessage(const QString& trimmedScadenza, const QString& trimmedDecorrenza);

class TfrmIstruttori : public CardWindow {
    Q_OBJECT
public:
    explicit TfrmIstruttori(QWidget* parent = nullptr);
    ~TfrmIstruttori() override;

    static const HelpTopic& helpTopic();

private:
    std::vector<CardField> fieldTable();
    std::vector<CardRule> saveChecks();
    void newCardDefaults();
    void btnEmailClick();
    void cmdTrovaClick();
};

// The single instance, created at start-up.
extern TfrmIstruttori* frmIstruttori;

// The window set: creates frmIstruttori hidden and puts it under the main
// menu's staff tile. The end of the run frees it.
void CreateIstruttoriWindow();
void DestroyIstruttoriWindow();

}  // namespace qv
