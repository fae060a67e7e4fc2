#pragma once
// The print of a statistics chart: a confirmation, the number of copies, then
// the chart on one landscape page through the printing seam, each copy its
// own one-copy job; printed to a file, one file with a page per copy.
#include <QImage>
#include <QString>

#include "common/reports/Report.h"

class QWidget;

namespace qv {

inline const QString kChartPrintQuestion = QStringLiteral("Si vuole stampare il presente grafico statistico?");
inline const QString kCopiesTitle = QStringLiteral("Numero copie da stampare");
inline const QString kCopiesLabel = QStringLiteral("Copie:");
inline const QString kTooManyCopiesMessage =
    QStringLiteral("Attenzione: il numero di copie da stampare non può essere superiore a 99.\n\r\n\r"
                   "Indicare un numero di copie compreso tra 0 e 99.");

// One landscape A4 page with the picture as large as the margins allow,
// centred, its proportions kept.
ReportDocument ChartReport(const QImage& chart, const QString& name);

// Asks whether to print and how many copies (an answer of 0 prints nothing;
// more than the cap is refused with a message), then prints.
void PrintChart(QWidget* parent, const QImage& chart, const QString& name);

}  // namespace qv
