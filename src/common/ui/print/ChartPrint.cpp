/*
 * Lays a chart image on one landscape report page and prints it: PrintChart confirms, reads a
 * copies count, checks it with CopiesToPrint and hands ChartReport's document to
 * printing().printCopies, reporting the outcome through ReportPrintOutcome.
 */
#include "common/ui/print/ChartPrint.h"

#include "common/reports/PrintCopies.h"
#include "common/ui/print/Printing.h"
#include "common/ui/print/ReportPrint.h"
#include "common/ui/window/Dialogs.h"

namespace qv {

ReportDocument ChartReport(const QImage& chart, const QString& name) {
    ReportDocument doc;
    doc.name = name;
    doc.orientation = QPageLayout::Landscape;
    const QSizeF page = doc.pageSize();
    const QRectF room(doc.margin, doc.margin, page.width() - 2 * doc.margin, page.height() - 2 * doc.margin);
    QSizeF size = room.size();
    // A null image keeps the whole printable room; any other image is fitted inside it, so
    // 1200x600 in a 270x180 room becomes 270x135, centred.
    if (!chart.isNull()) size = QSizeF(chart.size()).scaled(room.size(), Qt::KeepAspectRatio);

    ReportObject picture;
    picture.kind = ReportObjectKind::Image;
    picture.name = QStringLiteral("imgGrafico");
    picture.rect = QRectF(room.center() - QPointF(size.width() / 2, size.height() / 2), size);
    picture.image = chart;
    doc.pages.append(ReportPage{{picture}});
    return doc;
}

void PrintChart(QWidget* parent, const QImage& chart, const QString& name) {
    if (!dialogs().confirm(parent, kChartPrintQuestion)) return;
    const std::optional<QString> answer = dialogs().inputText(parent, kCopiesTitle, kCopiesLabel, QStringLiteral("1"));
    if (!answer) return;
    const std::optional<int> copies = CopiesToPrint(*answer);
    // An unusable count is refused with a warning; a count of zero prints nothing.
    if (!copies) {
        showWarning(parent, kTooManyCopiesMessage);
        return;
    }
    if (*copies == 0) return;
    ReportPrintOutcome(parent, printing().printCopies(parent, ChartReport(chart, name), *copies));
}

}  // namespace qv
