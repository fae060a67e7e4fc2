#pragma once
// The attachment dialog shared by the customer, staff and product cards: three
// files, each a path chosen through the file dialog and a description. The
// result goes back to the card named by the marker (lblMemory): "clienti",
// "istruttori" or "magazzino", each registered by its card in
// AttachmentTargets (CardWindow::takesAttachments). Nothing is written to a file here: the card stores the
// attachments at its next save.
#include <QDialog>
#include <array>

#include "common/platform/Attachments.h"
#include "common/ui/window/HandBack.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qv {

using AttachmentTargets = HandBackTargets<AttachmentSlots>;

inline const QString kAttachmentPathRefused = QStringLiteral(
    "Attenzione: il percorso del file selezionato non può essere memorizzato nella scheda.\n\r\n\r"
    "Il percorso deve essere lungo al massimo 250 caratteri e non contenere caratteri speciali.");

class TfrmAllegaCartella : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget* parent = nullptr);

    void setMarker(const QString& marker);
    // The card's six labels, trimmed, into the boxes.
    void setSlots(const AttachmentSlots& current);
    // The boxes' texts, trimmed.
    AttachmentSlots currentSlots() const;

private:
    void btnSfogliaClick(int slot);
    void btnApriClick(int slot);
    void imgCancellaClick(int slot);
    void btnApplicaClick();

    struct Slot {
        QLineEdit* txtFile = nullptr;
        QLineEdit* txtDesc = nullptr;
        QPushButton* btnSfoglia = nullptr;
        QPushButton* btnApri = nullptr;
        QToolButton* imgCancella = nullptr;
    };
    std::array<Slot, kAttachmentSlots> slots_;
    QLabel* lblMemory_ = nullptr;
};

// The cards' attachment command (CardWindow::openAttachments): the dialog
// over the card's current labels, in the card's mode.
void OpenAttachments(QWidget* parent, const QString& marker, const AttachmentSlots& current);

}  // namespace qv
