#pragma once
// The article picker of the sales card: the product search with a panel of
// the chosen product. The product under the selected line is loaded into the
// panel whenever the selection moves (a click, the keys, find-next); one
// import button hands it to the sale after discharging the quantity from its
// stock, the other hands it over leaving the stock alone. The sale receives
// it through ArticlePickTargets under the marker (common/ui/card/Picks.h).
#include <QString>
#include <optional>

#include "common/records/RecordBuffer.h"
#include "common/search/Search.h"
#include "common/ui/lists/SearchWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

inline const QString kSelectArticleMessage =
    QStringLiteral("Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");
inline const QString kOverStockMessage = QStringLiteral(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\rIndicare una "
    "quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare la giacenza.");
inline const QString kBadQuantityMessage = QStringLiteral(
    "Attenzione: la quantità da scaricare non è valida.\n\r\n\rIndicare un numero maggiore o uguale a zero.");
inline const QString kBadStockMessage = QStringLiteral(
    "Attenzione: la giacenza registrata per questo articolo non è un numero valido.\n\r\n\rCorreggerla nella "
    "scheda del magazzino oppure importare l'articolo senza aggiornare la giacenza.");

// The picker's line: code (30), "  ", description (45), "  Prezzo: " the
// price without VAT (15), "  Giacenza: " and the whole trimmed stock.
QString BuildArticleListLine(const RecordBuffer& record);

class TfrmImportaMagazzino : public SearchWindow {
    Q_OBJECT
public:
    explicit TfrmImportaMagazzino(QWidget* parent = nullptr);

    // The opener's quantity ("1" from the sales card).
    void setQuantity(const QString& quantity);

    void btnAggiornaClick();
    void btnNonAggiornareClick();

    QLabel* lblCodice = nullptr;
    QLabel* lblDescrizione = nullptr;
    QLabel* lblGiacenza = nullptr;
    QLabel* lblCosto = nullptr;
    QLabel* lblValore = nullptr;
    QLabel* lblPosizione = nullptr;
    QLineEdit* txtQuant = nullptr;
    QPushButton* btnAggiorna = nullptr;
    QPushButton* btnNonAggiornare = nullptr;

private:
    QWidget* buildPanel();
    // Loads the selected line's product into the panel; false when it could
    // not be read.
    bool loadSelected();
    // The product for an import: the selected line's, loaded first when the
    // panel does not hold it; a failure is said in the archive-access box.
    std::optional<qint64> chosenProduct();
    void showProduct(const RecordBuffer& record, qint64 number);
    void handBack(const RecordBuffer& record, qint64 number);

    std::optional<ListEntry> loadedFor_;  // the line whose product the panel shows
    qint64 loadedNumber_ = 0;
};

// A fresh picker for the opener's window, with its quantity, shown modally
// and freed.
void OpenArticlePicker(QWidget* parent, const QString& marker, const QString& quantity);

}  // namespace qv
