#pragma once
// A help topic: the title and paragraphs that a window's help button shows in
// the help viewer, and that the build gathers into the manual "Guida.pdf".
// Each window declares its topic as data beside its own code.
#include <QString>
#include <QStringList>

namespace qv {

struct HelpTopic {
    QString title;
    QStringList paragraphs;

    // The viewer's text: paragraphs joined by CR LF CR LF, none before the
    // first or after the last.
    QString text() const { return paragraphs.join(QStringLiteral("\r\n\r\n")); }
};

}  // namespace qv
