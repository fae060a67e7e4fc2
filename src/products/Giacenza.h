#pragma once
// The stock dialog of the product card: adds a quantity to the stock or
// subtracts one from it. The mode travels as the text of lblAggiunta; the new
// stock goes back to the card, which stores it at its next save.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

inline const QString kModeAggiungi = QStringLiteral("Quantità da aggiungere:");
inline const QString kModeSottrai = QStringLiteral("Quantità da sottrarre:");

class TfrmGiacenza : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGiacenza(QWidget* parent = nullptr);

    // What the card gives before showing: the mode and its trimmed stock.
    void prepare(const QString& mode, const QString& stock);
    // The new stock for the card: the trimmed total once Applica has run.
    QString result() const;

    void btnTotaleClick();
    void btnAggiornaClick();

    QLineEdit* txtGiacenza = nullptr;
    QLabel* lblAggiunta = nullptr;
    QLineEdit* txtAggiunta = nullptr;
    QPushButton* btnTotale = nullptr;
    QLineEdit* txtTotale = nullptr;
    QPushButton* btnAggiorna = nullptr;
    QPushButton* btnChiudi = nullptr;
};

}  // namespace qv
