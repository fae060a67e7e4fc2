/*
 * Implements the report model's lookups and page access: objects are found by name on a page,
 * pages are read from the held list or made on demand by a source, and the two footer texts are
 * composed from a moment.
 */
#include "common/reports/Report.h"

#include "common/text/Dates.h"

namespace qv {

QString ReportFontFamily(const QString& templateFamily) {
    // Any family not named here is returned unchanged.
    if (templateFamily == QLatin1String("Courier New")) return QStringLiteral("Liberation Mono");
    if (templateFamily == QLatin1String("Arial") || templateFamily == QLatin1String("Verdana"))
        return QStringLiteral("Liberation Sans");
    return templateFamily;
}

const ReportObject* ReportPage::find(const QString& name) const {
    for (const ReportObject& o : objects) {
        if (o.name == name) return &o;
    }
    return nullptr;
}

QString ReportPage::text(const QString& name) const {
    const ReportObject* o = find(name);
    return o ? o->text : QString();
}

QSizeF ReportDocument::pageSize() const {
    // A4 in millimetres, with width and height swapped for landscape.
    return orientation == QPageLayout::Landscape ? QSizeF(297, 210) : QSizeF(210, 297);
}

// A set page maker takes precedence over held pages, even when `pages` is not empty.
qsizetype ReportDocument::pageCount() const { return madePages.page ? madePages.count : pages.size(); }

ReportPage ReportDocument::page(qsizetype index) const {
    return madePages.page ? madePages.page(index) : pages[index];
}

ReportDocument ReportDocument::laidOut() const {
    ReportDocument doc = *this;
    if (!madePages.page) return doc;
    // Cleared so the copy reads the pages just made and held, not the maker.
    doc.madePages = {};
    doc.pages.reserve(madePages.count);
    for (qsizetype i = 0; i < madePages.count; ++i) doc.pages.append(madePages.page(i));
    return doc;
}

QString ListFooterText(const QDateTime& now) {
    return QStringLiteral("Stampa eseguita in data ") + FormatDate(now.date());
}

QString CardFooterText(const QDateTime& now) {
    return ListFooterText(now) + QStringLiteral(" alle ore ") + FormatTimeSeconds(now.time());
}

}  // namespace qv
