#pragma once
// The print and preview dialog pair of the cards that print through dialogs
// (staff, calls, sales): a small dialog that explains what will happen, fills
// the card's page from the card's control texts and prints it or shows it in
// the preview, then closes. Each card describes its page and the names of its
// two dialogs once:
//
//   const CardPrintPair pair{"frmStampaIstruttore", "frmAnteprimaIstruttore", StaffSheet()};
//   void cmdStampaClick() { OpenCardPrintDialog(this, CardDialogKind::Print, pair); }
//
// The dialog is given the texts, never the card window.
#include <QDialog>
#include <array>

#include "common/reports/CardSheet.h"

class QLabel;
class QPushButton;

namespace qv {

enum class CardDialogKind { Print, Preview };

struct CardPrintPair {
    QString printName;    // object name of the print dialog
    QString previewName;  // object name of the preview dialog
    CardSheet sheet;
};

class CardPrintDialog : public QDialog {
    Q_OBJECT
public:
    CardPrintDialog(CardDialogKind kind, CardSheet sheet, CardValues values, QWidget* parent = nullptr);

    QLabel* lblTitolo;
    std::array<QLabel*, 7> lblInfo{};  // lblInfo01 .. lblInfo07
    QPushButton* btnAnnulla;
    QPushButton* btnStampa;

    // Fills the page (the footer from one reading of the clock), prints it or
    // shows the preview, and closes the dialog.
    void btnStampaClick();
    // Closes the dialog; nothing is printed.
    void btnAnnullaClick();

private:
    CardDialogKind kind_;
    CardSheet sheet_;
    CardValues values_;
};

// A fresh dialog of that kind owned by the card, over the card's current
// texts of the controls the page reads, run modally and freed.
void OpenCardPrintDialog(QWidget* card, CardDialogKind kind, const CardPrintPair& pair);

}  // namespace qv
