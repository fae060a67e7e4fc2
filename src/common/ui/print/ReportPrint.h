#pragma once
// Printing of the list and card reports, written once for every window:
// PrintListReport for the search and list windows, PrintCardReport for the
// cards (print, preview, PDF with the offer to open it).
#include <QString>
#include <QStringList>

#include "common/reports/ReportList.h"
#include "common/ui/print/Printing.h"

class QWidget;

namespace qv {

class BackgroundFill;

enum class CardOutput { Print, Preview, Pdf };

inline const QString kPrintFailedMessage = QStringLiteral(
    "Attenzione: il sistema non è riuscito a stampare il documento.\n\r\n\r"
    "Accertarsi che la stampante sia collegata e disponibile.");
inline const QString kPrintFileFailedMessage = QStringLiteral(
    "Attenzione: il sistema non è riuscito a scrivere il file di stampa.\n\r\n\r"
    "Accertarsi che il disco non sia pieno e di possedere i privilegi di scrittura nella cartella scelta. "
    "Un file di stampa già presente con lo stesso nome non è stato modificato.");
inline const QString kPdfFailedMessage = QStringLiteral(
    "Attenzione: il sistema non permette di creare il file PDF.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
inline const QString kPdfDoneQuestion = QStringLiteral(
    "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");

// Tells the user of a failed print job: the printer's failure, or the file's
// (an earlier file of that name stays); nothing for a job done or cancelled.
void ReportPrintOutcome(QWidget* parent, PrintOutcome outcome);

// Prints the list's lines, in the order given, under the title; the footer
// carries the date of this moment. An empty list prints title and footer.
// Once the print dialog is accepted, each page is laid out as it is drawn, on
// the window's fill (its worker reads `lines`), and none is kept: the window
// keeps answering, and closing it stops the work and writes no file
// (Printing::print).
void PrintListReport(QWidget* parent, BackgroundFill& fill, const QString& title, const ListLineSource& lines);

// Prints, previews or writes the card to the PDF file of that name in the
// program folder and offers to open it. A failure shows an error box and
// never the question.
void PrintCardReport(QWidget* parent, const ReportDocument& card, CardOutput output, const QString& pdfFileName);

}  // namespace qv
