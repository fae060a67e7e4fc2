#pragma once
// The print dialog accepted where no printer can be used, made here whatever
// this machine has: what Qt falls back to without one, a PDF printer with no
// file to write, on which a print's painter cannot begin.
//
//   dialogs.modalScripts.push_back(test::AcceptWithNoUsablePrinter);
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

namespace qv::test {

inline int AcceptWithNoUsablePrinter(QDialog& dialog) {
    auto* print = qobject_cast<QPrintDialog*>(&dialog);
    if (!print) return QDialog::Rejected;
    // In this order: emptying the file name goes back to the machine's printer.
    print->printer()->setOutputFileName(QString());
    print->printer()->setOutputFormat(QPrinter::PdfFormat);
    return QDialog::Accepted;
}

}  // namespace qv::test
