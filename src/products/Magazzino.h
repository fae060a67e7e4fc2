#pragma once
// The product card: one product or service of "Magazzino.pro" at a time, with
// browsing, New, Save and Duplicate, the price and stock-value calculations,
// the stock and extra-data dialogs, the attachments, and the archive's
// search, low-stock list, export, print, PDF and web search.
#include "common/platform/HelpTopic.h"
#include "common/ui/card/CardWindow.h"
#include "common/ui/print/ReportPrint.h"
#include "products/PriceCalc.h"

namespace qv {

inline const QString kCodiceRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
inline const QString kCalcolaInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di premere il "
    "pulsante Calcola.");
inline const QString kScorporaInvalid = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di "
    "premere il pulsante Scorpora.");
// A save that meets a text that is not a number, or a computed amount too
// long for its field, writes nothing and says which fields to correct.
inline const QString kPriceAmounts = QStringLiteral("il prezzo, l'aliquota IVA e il prezzo con IVA");
inline const QString kValueAmounts = QStringLiteral("il costo e la giacenza");
inline const QString kSaveStockInvalid = InvalidValuesMessage(QStringLiteral("la giacenza e l'avviso sottoscorta"));
inline const QString kSavePriceInvalid = InvalidValuesMessage(kPriceAmounts);
inline const QString kSaveValueInvalid = InvalidValuesMessage(kValueAmounts);
inline const QString kWebBrandRequired = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo alla marca "
    "dell'articolo.");
inline const QString kWebFailed = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\rAccertarsi che la "
    "propria connessione a Internet funzioni correttamente.");

class TfrmMagazzino : public CardWindow {
    Q_OBJECT
public:
    explicit TfrmMagazzino(QWidget* parent = nullptr);
    ~TfrmMagazzino() override;

    static const HelpTopic& helpTopic();

    void btnCalcolaClick();
    void btnScorporaClick();
    void btnValoreClick();
    void btnAggiungiClick();
    void btnSottraiClick();
    void btnPneumaticiClick();
    void cmdTrovaClick();
    void cmdWebClick();

private:
    std::vector<CardField> fieldTable();
    void reset();
    bool prepareSave();
    PriceTexts priceTexts() const;
    // A calculation's texts into the card, or its warning and the reset.
    void applyPrice(const std::optional<PriceTexts>& done, const QString& failure);
    void openStockDialog(const QString& mode);
    void print(CardOutput output);
};

// The single instance, created at start-up.
extern TfrmMagazzino* frmMagazzino;

// The window set: creates frmMagazzino hidden under the main menu's products
// tile, and registers the module's pickers that other modules open (the
// article picker, the product search). The end of the run frees it.
void CreateMagazzinoWindow();
void DestroyMagazzinoWindow();

}  // namespace qv
