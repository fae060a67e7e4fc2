#pragma once
// The extra-data dialog of the product card: height, width, length and
// expiry, free texts of up to 30 characters kept in the card's hidden labels
// until its next save.
#include <QDialog>
#include <QString>
#include <array>

class QLineEdit;
class QPushButton;

namespace qv {

// In the order of the record and of the dialog: Consumo, Aderenza, Rumore, Onde.
using ExtraData = std::array<QString, 4>;

class TfrmDatiPneumatici : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDatiPneumatici(QWidget* parent = nullptr);

    // The card's four values, trimmed, before showing.
    void prepare(const ExtraData& values);
    // What Applica hands back: the four texts trimmed.
    ExtraData result() const;

    QLineEdit* txtConsumo = nullptr;
    QLineEdit* txtAderenza = nullptr;
    QLineEdit* txtRumore = nullptr;
    QLineEdit* txtOnde = nullptr;
    QPushButton* btnApplica = nullptr;
    QPushButton* btnAnnulla = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace qv
