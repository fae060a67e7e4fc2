#pragma once
// The profit summary's selection window: the year, the customer's fiscal code
// and the article code (both optional, each with its picker), and the
// interval's start and end day and month. Shown by the sales year menu; its
// button checks the selection and opens the summary's list.
#include <QWidget>
#include <memory>

#include "common/ui/window/Dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QAbstractButton;

namespace qv {

class CardForm;

inline const QString kProfitFileMessage = QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");

class TfrmMenuRiepCosti : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget* parent = nullptr);
    ~TfrmMenuRiepCosti() override;

    QLineEdit* txtAnno;
    QLineEdit* txtCliente;
    QAbstractButton* impCliente;
    QLineEdit* txtTarga;
    QAbstractButton* impArticolo;
    QComboBox* txtGiornoInizio;
    QComboBox* txtMeseInizio;
    QLabel* lblAnnoInizio;
    QComboBox* txtGiornoFine;
    QComboBox* txtMeseFine;
    QLabel* lblAnnoFine;
    QPushButton* btnVisualizza;
    QPushButton* btnEsci;
    QLabel* lblAttendere;
    QLabel* lblDataInizio;
    QLabel* lblDataFine;
    QLabel* lblFile;

    // The year menu's call: the selection emptied, the current year, the
    // focus on the fiscal code; shown maximised.
    void showFromYearMenu();
    void reset();

    void btnVisualizzaClick();
    void impClienteClick();
    void impArticoloClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void copyYear();
    // Shows the check's message, hides the waiting label, moves the focus.
    void refuse(MessageKind kind, const QString& message, QWidget* focus);

    std::unique_ptr<CardForm> form_;
};

extern TfrmMenuRiepCosti* frmMenuRiepCosti;

}  // namespace qv
