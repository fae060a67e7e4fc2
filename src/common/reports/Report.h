#pragma once
// The report model: pages of named objects placed in millimetres, built by a
// window and drawn by one renderer (common/ui/print/ReportRenderer.h) to a printer,
// the preview or a PDF. Tests read the objects' texts by name.
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

namespace qv {

// The font families the report templates name are not installed here; the
// metric clones from fonts-liberation2 stand in, so printed columns keep
// their width.
QString ReportFontFamily(const QString& templateFamily);

struct ReportFont {
    QString family = QStringLiteral("Arial");  // the template's name; mapped when drawn
    double pointSize = 10;
    bool bold = false;
};

enum class ReportObjectKind {
    Text,     // a value the program fills
    Caption,  // a fixed caption of the template
    Frame,    // a rectangle outline
    Line,     // a line from the rectangle's top-left to its bottom-right
    Image,
};

struct ReportObject {
    ReportObjectKind kind = ReportObjectKind::Text;
    QString name;
    QRectF rect;  // millimetres from the page's top-left corner (margins included)
    // Text and captions: drawn clipped to the rectangle, never wrapped. With a
    // lineHeight, each line of a multi-line text is drawn lineHeight
    // millimetres below the previous one; without (0), the text is one line
    // and a line break in it is drawn as a blank.
    QString text;
    ReportFont font;
    QColor color = Qt::black;
    QColor background;  // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double lineHeight = 0;
    // Frames and lines.
    QColor penColor = Qt::black;
    double penWidth = 0.3;  // millimetres
    QImage image;
};

struct ReportPage {
    QList<ReportObject> objects;

    // The first object of that name, or nullptr.
    const ReportObject* find(const QString& name) const;
    // Its text; empty when there is no such object.
    QString text(const QString& name) const;
    bool has(const QString& name) const { return find(name) != nullptr; }
};

// Pages made one at a time where they are drawn: a list of a million lines
// prints without holding its thousands of pages laid out.
struct ReportPageSource {
    qsizetype count = 0;
    std::function<ReportPage(qsizetype index)> page;  // 0-based
};

struct ReportDocument {
    QString name;     // the report's name; the PDF title
    QString author;   // PDF metadata
    QString subject;  // PDF metadata
    QString creator;  // PDF metadata
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double margin = 10;  // millimetres, every side; A4 always
    QList<ReportPage> pages;
    // In place of `pages` when it has a maker; what it reads must outlive
    // the document.
    ReportPageSource madePages;

    // Page size in millimetres for the orientation.
    QSizeF pageSize() const;
    // The pages, held or made; page(i) is 0-based.
    qsizetype pageCount() const;
    ReportPage page(qsizetype index) const;
    // The same document with every page made and held.
    ReportDocument laidOut() const;
};

// Report heights of the list template are given in pixels at 96 per inch.
constexpr double kReportPixel = 25.4 / 96.0;  // millimetres
inline double pixelsToMm(double px) { return px * kReportPixel; }

// "Stampa eseguita in data dd/mm/yyyy": the list footer.
QString ListFooterText(const QDateTime& now);
// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss": the card footers.
QString CardFooterText(const QDateTime& now);

}  // namespace qv
