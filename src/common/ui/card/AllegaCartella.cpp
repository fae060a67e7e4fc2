/*
 * Lets the user pick, open, clear and describe a card's attachment files, with one row pair per
 * slot in a dialog of fixed size. OpenAttachments builds the dialog, stores the card's marker and
 * current values, and runs it. Applica e chiudi trims the boxes and hands them to the card
 * registered under the marker; the dialog closes only when that hand-back succeeds. The path box
 * is read-only, so a path changes only through Sfoglia, which checks it with
 * CanStoreAttachmentPath, or through the clear button.
 */
#include "common/ui/card/AllegaCartella.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/platform/Opener.h"
#include "common/text/Text.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/TabOrder.h"

namespace qv {

namespace {

const QString kFileDialogTitle = QStringLiteral("Selezionare il file da allegare:");
// "*.*" would hide files without a dot here.
const QString kFileDialogFilter = QStringLiteral("Tutti i file (*)");

// Builds per-slot object names from the 1-based slot after a zero: slot 0 of txtFile gives
// txtFile01, and slot 2 gives txtFile03.
QString numbered(const char* name, int slot) { return QString::fromLatin1(name) + QStringLiteral("0%1").arg(slot + 1); }

}  // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* parent) : QDialog(parent) {
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));
    auto* root = new QVBoxLayout(this);
    // A fixed size constraint makes the layout set the dialog to exactly its size hint.
    root->setSizeConstraint(QLayout::SetFixedSize);  // not resizable

    for (const char* text : {"Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia.",
                             "Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.",
                             "Per aprire un file è sufficiente premere il pulsante Apri."}) {
        root->addWidget(new QLabel(QString::fromUtf8(text), this));
    }

    auto* grid = new QGridLayout;
    root->addLayout(grid);
    // Each slot takes two grid rows. Row 2i holds the path, the clear button, Sfoglia and Apri;
    // row 2i+1 holds the description across four columns. Slot 1 therefore uses rows 2 and 3.
    for (int i = 0; i < kAttachmentSlots; ++i) {
        Slot& s = slots_[size_t(i)];
        // nth is the 1-based ordinal, such as "2°" for slot 1, and appears in every caption of the
        // slot.
        const QString nth = QStringLiteral("%1°").arg(i + 1);
        const QString fileCaption = QStringLiteral("Percorso %1 file allegato:").arg(nth);
        const QString descCaption = QStringLiteral("Descrizione %1 file allegato:").arg(nth);

        s.txtFile = new QLineEdit(this);
        s.txtFile->setObjectName(numbered("txtFile", i));
        s.txtFile->setReadOnly(true);
        s.txtFile->setStyleSheet(QStringLiteral("QLineEdit { background: #e0e0e0; }"));
        s.txtFile->setAccessibleName(fileCaption);
        s.txtFile->setMinimumWidth(420);
        s.txtDesc = new QLineEdit(this);
        s.txtDesc->setObjectName(numbered("txtDesc", i));
        s.txtDesc->setAccessibleName(descCaption);
        s.btnSfoglia = DialogButton(this, numbered("btnSfoglia", i), QStringLiteral("Sfoglia..."));
        s.btnApri = DialogButton(this, numbered("btnApri", i), QStringLiteral("Apri"));
        // Apri stays disabled until the path box holds non-blank text. The textChanged connection
        // below keeps it in step.
        s.btnApri->setEnabled(false);
        s.imgCancella = new QToolButton(this);
        s.imgCancella->setObjectName(numbered("imgCancella", i));
        s.imgCancella->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
        const QString clearName = QStringLiteral("Cancella il percorso del %1 file allegato").arg(nth);
        s.imgCancella->setAccessibleName(clearName);
        s.imgCancella->setToolTip(clearName);
        s.imgCancella->setAutoRaise(true);

        auto* fileLabel = new QLabel(fileCaption, this);
        fileLabel->setBuddy(s.txtFile);
        auto* descLabel = new QLabel(descCaption, this);
        descLabel->setBuddy(s.txtDesc);
        const int row = i * 2;
        grid->addWidget(fileLabel, row, 0);
        grid->addWidget(s.txtFile, row, 1);
        grid->addWidget(s.imgCancella, row, 2);
        grid->addWidget(s.btnSfoglia, row, 3);
        grid->addWidget(s.btnApri, row, 4);
        grid->addWidget(descLabel, row + 1, 0);
        grid->addWidget(s.txtDesc, row + 1, 1, 1, 4);

        // Follows the box also when code fills it.
        connect(s.txtFile, &QLineEdit::textChanged, s.btnApri,
                [b = s.btnApri](const QString& text) { b->setEnabled(!Trim(text).isEmpty()); });
        // Each lambda captures its slot index, so one handler serves every row.
        connect(s.btnSfoglia, &QPushButton::clicked, this, [this, i] { btnSfogliaClick(i); });
        connect(s.btnApri, &QPushButton::clicked, this, [this, i] { btnApriClick(i); });
        connect(s.imgCancella, &QToolButton::clicked, this, [this, i] { imgCancellaClick(i); });
    }

    lblMemory_ = AddMarkerLabel(this);
    QPushButton* btnApplica = DialogButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    QPushButton* btnAnnulla = DialogButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    AddButtonRow(root, {btnApplica, btnAnnulla});
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAllegaCartella::setMarker(const QString& marker) { lblMemory_->setText(marker); }

void TfrmAllegaCartella::setSlots(const AttachmentSlots& current) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        // Values are trimmed on the way in. setText fires textChanged, which enables Apri for each
        // non-blank path.
        slots_[i].txtFile->setText(Trim(current.files[i]));
        slots_[i].txtDesc->setText(Trim(current.descriptions[i]));
    }
}

AttachmentSlots TfrmAllegaCartella::currentSlots() const {
    AttachmentSlots out;
    for (size_t i = 0; i < slots_.size(); ++i) {
        out.files[i] = Trim(slots_[i].txtFile->text());
        out.descriptions[i] = Trim(slots_[i].txtDesc->text());
    }
    return out;
}

void TfrmAllegaCartella::btnSfogliaClick(int slot) {
    // Cancelled or failed: the path stays as it was.
    const std::optional<QString> chosen = dialogs().chooseFile(this, kFileDialogTitle, QString(), kFileDialogFilter);
    // A cancelled dialog returns here. A chosen path that CanStoreAttachmentPath refuses brings a
    // warning and is not stored, so the old path stays.
    if (!chosen) return;
    if (!CanStoreAttachmentPath(*chosen)) {
        showWarning(this, kAttachmentPathRefused);
        return;
    }
    slots_[size_t(slot)].txtFile->setText(*chosen);
}

void TfrmAllegaCartella::btnApriClick(int slot) {
    // Always a local file, whatever the stored text looks like.
    OpenWithDesktop(FileLink(Trim(slots_[size_t(slot)].txtFile->text())));
}

// Clears only the path and leaves the description. The resulting textChanged disables Apri.
void TfrmAllegaCartella::imgCancellaClick(int slot) { slots_[size_t(slot)].txtFile->clear(); }

// The marker text is passed as stored, without trimming, together with the trimmed boxes.
void TfrmAllegaCartella::btnApplicaClick() {
    // A marker no card has registered, or a card not there to take them: the
    // dialog stays open, so nothing the user chose is lost silently.
    if (AttachmentTargets::handBack(lblMemory_->text(), currentSlots())) accept();
}

void OpenAttachments(QWidget* parent, const QString& marker, const AttachmentSlots& current) {
    // The dialog lives on the stack for this call. Nothing is returned: results reach the card
    // only through the hand-back in btnApplicaClick.
    TfrmAllegaCartella dialog(parent);
    dialog.setMarker(marker);
    dialog.setSlots(current);
    dialogs().exec(dialog);
}

}  // namespace qv
