#include "common/ui/print/PrintDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMetaObject>

#include <sys/stat.h>

#include "common/ui/window/Dialogs.h"

namespace qv {

namespace {

// Why a file name may not be printed to, from the name alone (lstat opens
// nothing); nothing for a plain file or a name that is free.
QString refusalOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    if (S_ISLNK(st.st_mode)) return kPrintFileIsLinkMessage;
    if (!S_ISREG(st.st_mode)) return kPrintFileNotPlainMessage;
    return {};
}

}  // namespace

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
    setObjectName(QStringLiteral("dlgStampa"));
    // OK goes to Qt's check of the fields, which opens the chosen file: the
    // name is looked at before, and Qt's check runs only on a name let by.
    auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!buttons || !QObject::disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields()))) {
        // A Qt that checks otherwise: no printing to a file rather than an
        // unchecked name.
        setOption(QAbstractPrintDialog::PrintToFile, false);
        return;
    }
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        const QString refused = refusal();
        if (!refused.isEmpty()) {
            showWarning(this, refused);
            return;
        }
        QMetaObject::invokeMethod(this, "_q_checkFields", Qt::DirectConnection);
    });
}

QString PrintDialog::refusal() const {
    // The name box is enabled while printing to a file is chosen.
    const auto* name = findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!name || !name->isEnabled() || name->text().isEmpty()) return {};
    // Qt opens the name as typed (a relative one from the current folder)
    // and prints to it from the home folder.
    const QString typed = name->text();
    QString refused = refusalOf(typed);
    if (refused.isEmpty() && QDir::isRelativePath(typed)) refused = refusalOf(QDir::home().filePath(typed));
    return refused;
}

}  // namespace qv
