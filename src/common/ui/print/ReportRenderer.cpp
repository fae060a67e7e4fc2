#include "common/ui/print/ReportRenderer.h"

#include <QFont>
#include <QIODevice>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include "common/files/WholeFile.h"
#include "common/platform/FillProgress.h"

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

QPageLayout layoutOf(const ReportDocument& doc) {
    return QPageLayout(QPageSize(QPageSize::A4), doc.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QFont fontOf(const ReportFont& f) {
    const QString family = ReportFontFamily(f.family);
    QFont font(family);
    font.setPointSizeF(f.pointSize);
    font.setBold(f.bold);
    const bool mono = family == QLatin1String("Liberation Mono");
    font.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif,
                      QFont::StyleStrategy(QFont::PreferNoShaping | QFont::PreferQuality));
    font.setFixedPitch(mono);
    font.setKerning(false);
    return font;
}

class PageDrawer {
public:
    PageDrawer(QPainter& painter, const QPaintDevice& device)
        : painter_(painter), sx_(device.logicalDpiX() / 25.4), sy_(device.logicalDpiY() / 25.4) {}

    void draw(const ReportObject& o) {
        const QRectF r = toDevice(o.rect);
        switch (o.kind) {
        case ReportObjectKind::Text:
        case ReportObjectKind::Caption:
            drawText(o, r);
            break;
        case ReportObjectKind::Frame:
            painter_.setPen(pen(o));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(r);
            break;
        case ReportObjectKind::Line:
            painter_.setPen(pen(o));
            painter_.drawLine(r.topLeft(), r.bottomRight());
            break;
        case ReportObjectKind::Image:
            if (!o.image.isNull()) painter_.drawImage(r, o.image);
            break;
        }
    }

private:
    QRectF toDevice(const QRectF& mm) const {
        return QRectF(mm.x() * sx_, mm.y() * sy_, mm.width() * sx_, mm.height() * sy_);
    }
    QPen pen(const ReportObject& o) const {
        QPen p(o.penColor);
        p.setWidthF(o.penWidth * sx_);
        return p;
    }

    // Clipped to the object, never wrapped; a single text stays on its one
    // line, a line break in it drawn as a blank.
    void drawText(const ReportObject& o, const QRectF& r) {
        painter_.save();
        painter_.setClipRect(r);
        if (o.background.isValid()) painter_.fillRect(r, o.background);
        painter_.setFont(fontOf(o.font));
        painter_.setPen(o.color);
        const int flags = int(o.alignment) | Qt::TextSingleLine;
        if (o.lineHeight > 0) {
            const double lh = o.lineHeight * sy_;
            const QStringList lines = o.text.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                painter_.drawText(QRectF(r.x(), r.y() + double(i) * lh, r.width(), lh), flags, lines[i]);
            }
        } else {
            painter_.drawText(r, flags, o.text);
        }
        painter_.restore();
    }

    QPainter& painter_;
    double sx_;
    double sy_;
};

// The PDF engine writes in small pieces and ignores a failed write: this
// hands the pieces to the whole-file writer in large blocks and remembers a
// failure, so that a cut PDF is never committed. No PDF is held in memory.
class PdfToWholeFile final : public QIODevice {
public:
    explicit PdfToWholeFile(WholeFile& file) : file_(file), block_(kBlock, Qt::Uninitialized) {
        open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }
    // Writes what is left; true when every byte reached the file and it is a PDF.
    bool finish() {
        flushBlock();
        return ok_ && isPdf_;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (!written_ && used_ == 0) isPdf_ = size >= 4 && std::memcmp(data, "%PDF", 4) == 0;
        for (qint64 left = size; left > 0 && ok_;) {
            const qint64 n = std::min(left, kBlock - used_);
            std::memcpy(block_.data() + used_, data, size_t(n));
            used_ += n;
            data += n;
            left -= n;
            if (used_ == kBlock) flushBlock();
        }
        return ok_ ? size : -1;
    }

private:
    static constexpr qint64 kBlock = 1 << 20;
    void flushBlock() {
        if (ok_ && used_ > 0) ok_ = file_.write(QByteArray::fromRawData(block_.constData(), used_));
        written_ += used_;
        used_ = 0;
    }

    WholeFile& file_;
    QByteArray block_;
    qint64 used_ = 0;
    qint64 written_ = 0;
    bool ok_ = true;
    bool isPdf_ = false;
};

QString xmlEscaped(const QString& s) { return s.toHtmlEscaped(); }

QByteArray xmpMetadata(const ReportDocument& doc) {
    const QString xmp =
        QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                       "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
                       "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                       "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
                       " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">"
                       "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>"
                       "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>"
                       "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%3</rdf:li></rdf:Alt></dc:description>"
                       "<xmp:CreatorTool>%4</xmp:CreatorTool>"
                       "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>")
            .arg(xmlEscaped(doc.name), xmlEscaped(doc.author), xmlEscaped(doc.subject), xmlEscaped(doc.creator));
    return xmp.toUtf8();
}

}  // namespace

void SetUpPrinter(QPrinter& printer, const ReportDocument& doc) {
    printer.setFullPage(true);
    // A printer that cannot print to the paper's edge refuses the whole
    // layout for its margins, and would keep its own paper and orientation (a
    // list would come out standing, cut): the paper and the orientation are
    // still the report's, drawn from the paper's corner all the same.
    const QPageLayout layout = layoutOf(doc);
    if (!printer.setPageLayout(layout)) {
        printer.setPageSize(layout.pageSize());
        printer.setPageOrientation(layout.orientation());
        printer.setPageMargins(layout.margins(), layout.units());
    }
    printer.setDocName(doc.name);
}

bool RenderReport(const ReportDocument& doc, QPagedPaintDevice& device) {
    // The print dialog leaves a chosen page range to the program; none: all.
    const QPageRanges ranges = device.pageRanges();
    QList<qsizetype> pages;
    for (qsizetype i = 0; i < doc.pageCount(); ++i) {
        if (ranges.isEmpty() || ranges.contains(int(i + 1))) pages << i;
    }
    if (pages.isEmpty()) return true;  // a range past the last page: nothing to print

    // Drawn on a fill's worker, the pages count as its progress and a closed
    // window stops the drawing between two pages.
    FillProgress* progress = FillProgress::current();
    if (progress) {
        progress->setTotal(pages.size());
        progress->setDone(0);
    }
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    PageDrawer drawer(painter, device);
    bool ok = true;
    for (qsizetype n = 0; n < pages.size() && ok; ++n) {
        if (progress && progress->cancelled()) {
            // A PDF drawn in memory is simply dropped. A printer job that
            // cannot be withdrawn (Qt's CUPS engine sends what was drawn when
            // the painter ends) is finished whole: half a list on paper is
            // worse than the wait.
            auto* printer = dynamic_cast<QPrinter*>(&device);
            if (!printer || printer->abort()) {
                painter.end();
                throw FillCancelled();
            }
            progress = nullptr;
        }
        if (n > 0 && !device.newPage()) ok = false;
        // Made here when the document makes its pages: one held at a time.
        const ReportPage page = doc.page(pages[n]);
        for (const ReportObject& o : page.objects) {
            if (ok) drawer.draw(o);
        }
        if (progress) progress->advance(1);
    }
    return painter.end() && ok;
}

bool WriteReportPdf(const ReportDocument& doc, const QString& path, const QPageRanges& pages) {
    WholeFile file(path);
    if (!file.open()) return false;
    PdfToWholeFile out(file);
    {
        QPdfWriter writer(&out);
        writer.setPageLayout(layoutOf(doc));
        writer.setResolution(600);
        writer.setPageRanges(pages);
        writer.setTitle(doc.name);
        writer.setCreator(doc.creator);
        writer.setDocumentXmpMetadata(xmpMetadata(doc));
        if (!RenderReport(doc, writer)) return false;
    }
    return out.finish() && Replaced(file.commit());
}

}  // namespace qv
