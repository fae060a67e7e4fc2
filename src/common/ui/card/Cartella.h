#pragma once
// The customer's folder: "Cliente_" plus the record number, in the program
// folder, created on demand and shown in the desktop's file manager. Records
// never move, so the number keeps naming the same customer.
#include <QDialog>

class QLabel;

namespace qv {

inline const QString kFolderNeedsSavedCard = QStringLiteral(
    "Attenzione: l'abbinamento di una cartella ad un cliente può avvenire soltanto dopo che la scheda è stata "
    "inserita in archivio.");

// The folder of record number (1-based, as in the card's position label).
QString CustomerFolderPath(const QString& recordNumber);

class TfrmCartella : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCartella(QWidget* parent = nullptr);
    void setRecordNumber(const QString& number);

private:
    void btnApriCartellaClick();
    QLabel* lblMemory_ = nullptr;
};

// The card's folder command: the warning on a card not yet saved, else the
// dialog for that record.
void OpenCustomerFolder(QWidget* parent, const QString& positionLabel);

}  // namespace qv
