/*
 * Shows a fixed-size dialog about the customer's folder, and on "Apri cartella" creates that
 * folder and opens it on the desktop. OpenCustomerFolder is the way in: it warns on a card with no
 * position, else puts the record number in the dialog's marker label and runs the dialog. The
 * click handler reads the number back from that label, so setRecordNumber must come before the
 * dialog is shown.
 */
#include "common/ui/card/Cartella.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/files/FolderGroup.h"
#include "common/platform/Opener.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/ArchiveError.h"
#include "common/text/Text.h"
#include "common/ui/window/DialogParts.h"
#include "common/ui/window/Dialogs.h"
#include "common/ui/window/TabOrder.h"

namespace qv {

QString CustomerFolderPath(const QString& recordNumber) {
    // A label of " 12 " gives the folder "Cliente_12" in the program folder.
    return programPath(QStringLiteral("Cliente_") + Trim(recordNumber));
}

TfrmCartella::TfrmCartella(QWidget* parent) : QDialog(parent) {
    TabInReadingOrder(this);
    setObjectName(QStringLiteral("frmCartella"));
    setWindowTitle(QStringLiteral(" Gestione cartella abbinata alla scheda corrente"));
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);  // not resizable

    auto* title = new QLabel(QStringLiteral("Gestione cartella abbinata alla scheda corrente"), this);
    title->setObjectName(QStringLiteral("lblTitolo"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    title->setFont(bold);
    root->addWidget(title);
    for (const char* text :
         {"E' possibile utilizzare una cartella abbinata alla scheda corrente in cui conservare qualsiasi file",
          "riferito al cliente.",
          "Fare clic sul pulsante sottostante per aprire la cartella associata a questa scheda.",
          "La cartella è posizionata nella stessa directory in cui è installato il software.",
          "Per effettuare un backup del programma e di tutti i dati archiviati, basta copiare la cartella di",
          "installazione e incollarla su un hard disk esterno o su una chiavetta USB."}) {
        // The texts are UTF-8 literals holding "è", so they are read with fromUtf8.
        root->addWidget(new QLabel(QString::fromUtf8(text), this));
    }

    lblMemory_ = AddMarkerLabel(this);
    QPushButton* btnApriCartella = DialogButton(this, QStringLiteral("btnApriCartella"), QStringLiteral("Apri cartella"));
    QPushButton* btnChiudi = DialogButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    AddButtonRow(root, {btnApriCartella, btnChiudi});
    connect(btnApriCartella, &QPushButton::clicked, this, &TfrmCartella::btnApriCartellaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCartella::setRecordNumber(const QString& number) { lblMemory_->setText(number); }

void TfrmCartella::btnApriCartellaClick() {
    const QString path = CustomerFolderPath(lblMemory_->text());
    // Taken before mkpath, so only a folder this click creates is handed to the group; an existing
    // folder is left as it is.
    const bool made = !QFileInfo::exists(path);
    // A folder that cannot be made is never handed to the desktop.
    if (!QDir().mkpath(path) || !QFileInfo(path).isDir()) {
        showError(this, kArchiveAccessMessage);
        return;
    }
    // The other accounts of the office put the customer's files there too.
    if (made) TakeFolderGroup(path);
    OpenWithDesktop(QLatin1Char('"') + path + QLatin1Char('"'));
    // Closes the dialog only after a successful open; on failure it stays open behind the error.
    accept();
}

void OpenCustomerFolder(QWidget* parent, const QString& positionLabel) {
    const QString number = Trim(positionLabel);
    // A new or duplicated card has an empty position label, since it has no record in the archive
    // yet.
    if (number.isEmpty()) {
        showWarning(parent, kFolderNeedsSavedCard);
        return;
    }
    TfrmCartella dialog(parent);
    dialog.setRecordNumber(number);
    dialogs().exec(dialog);
}

}  // namespace qv
