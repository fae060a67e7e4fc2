// Build step: writes the manual "Guida.pdf" from the program's own help
// topics: a title page, then each topic's title and paragraphs.
// Usage: make_manual <output file>
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

#include "common/files/WholeFile.h"
#include "app/Manual.h"

namespace {

QString html(const QList<qv::HelpTopic>& topics) {
    QString out = QStringLiteral(
        "<p style=\"font-size: 36pt; font-weight: bold; margin-top: 80pt\" align=\"center\">Quorvane 3.0</p>"
        "<p style=\"font-size: 18pt\" align=\"center\">Guida all'utilizzo del software</p>");
    for (const qv::HelpTopic& topic : topics) {
        // Each topic starts a page, the first one after the title page.
        out += QStringLiteral("<h2 style=\"color: #DC143C; page-break-before: always\">") + topic.title.toHtmlEscaped() +
               QStringLiteral("</h2>");
        for (const QString& paragraph : topic.paragraphs)
            out += QStringLiteral("<p style=\"margin-bottom: 8px\">") + paragraph.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_manual <output file>\n");
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    // Rendered in memory first: QPdfWriter does not report failed writes, so
    // the bytes go to the file in one checked write.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QStringLiteral("Quorvane 3.0 - Guida all'utilizzo del software"));
        pdf.setCreator(QStringLiteral("Quorvane 3.0"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);

        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSize(11);
        // Keeps ligatures out, so the text reads back as typed.
        font.setStyleStrategy(QFont::PreferNoShaping);
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setHtml(html(qv::ManualTopics()));
        doc.print(&pdf);
    }
    if (!bytes.startsWith("%PDF")) {
        std::fprintf(stderr, "make_manual: nothing was drawn for %s\n", argv[1]);
        return 1;
    }
    // Written beside the target and renamed over it only when complete: a
    // failed build never leaves an older manual looking like the new one.
    QString error;
    if (qv::WriteWholeFile(path, bytes, &error) != qv::WholeFile::Commit::Done) {
        std::fprintf(stderr, "make_manual: cannot write %s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    return 0;
}
