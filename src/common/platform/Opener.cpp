/*
 * Turns stored text into the single argument handed to the desktop seam. It strips one pair of
 * quotes and cuts links to Windows-1252, percent-encodes mail addresses, and resolves relative
 * paths to file URLs inside the program folder.
 */
#include "common/platform/Opener.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include "common/platform/Desktop.h"
#include "common/platform/ProgramFolder.h"
#include "common/text/Text.h"
#include "common/text/Win1252.h"

namespace qv {

namespace {

QString withoutQuotes(const QString& text) {
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

// "mailto:", "http:", "https:"... as opposed to a path in the file system.
bool hasScheme(const QString& text) {
    // A letter, then at least one more letter, digit, "+", "." or "-", then ":". A one-letter
    // prefix such as the drive in "C:\doc" does not match, so such a path keeps its characters.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

}  // namespace

void OpenWithDesktop(const QString& text) {
    QString argument = withoutQuotes(text);
    if (hasScheme(argument)) argument = DecodeWin1252(EncodeWin1252(argument));
    desktop().open(argument);
}

QString MailtoLink(const QString& address) {
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(Trim(address), "@"));
}

QString FileLink(const QString& path) {
    if (path.isEmpty()) return {};
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir(programFolder()).absoluteFilePath(path);
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded);
}

}  // namespace qv
