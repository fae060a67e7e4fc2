#pragma once
// The print dialog of every print the program makes (lists, cards, charts,
// the preview's print): Qt's own, which checks a print-to-file name by
// opening it for appending before it accepts it. That open follows a link (a
// dangling link planted at the name makes an empty file wherever it points,
// anywhere for root) and waits on a FIFO until some other program opens it,
// the window frozen meanwhile. Here a name that is a link, or an existing
// file that is not a plain file, is refused first: a message says why and the
// dialog stays open, and nothing has opened the name.
#include <QPrintDialog>
#include <QString>

namespace qv {

inline const QString kPrintFileIsLinkMessage = QStringLiteral(
    "Attenzione: il nome scelto per il file di stampa è un collegamento ad un altro file.\n\r\n\r"
    "Il sistema non scrive attraverso un collegamento: scegliere un altro nome.");
inline const QString kPrintFileNotPlainMessage = QStringLiteral(
    "Attenzione: il nome scelto per il file di stampa appartiene ad una cartella, ad un dispositivo "
    "o ad un altro elemento che non è un file.\n\r\n\r"
    "Scegliere un altro nome.");

class PrintDialog final : public QPrintDialog {
    Q_OBJECT
public:
    PrintDialog(QPrinter* printer, QWidget* parent);

private:
    // The message for a refused print-to-file name, or nothing.
    QString refusal() const;
};

}  // namespace qv
