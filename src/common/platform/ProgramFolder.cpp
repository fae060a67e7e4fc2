/*
 * Answers the program folder from a test override when one is set, and otherwise from the
 * executable's directory. Either way it ends with "/", so programPath can append a file name
 * directly.
 */
#include "common/platform/ProgramFolder.h"

#include <QCoreApplication>

namespace qv {

namespace {
QString& overrideFolder() {
    static QString folder;
    return folder;
}
QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}
}  // namespace

QString programFolder() {
    if (!overrideFolder().isEmpty()) return overrideFolder();
    // The executable's real folder, whatever argument zero says.
    return withSlash(QCoreApplication::applicationDirPath());
}

QString programPath(const QString& fileName) { return programFolder() + fileName; }

void setProgramFolder(const QString& folder) {
    // The slash is added once, here, so programFolder returns the override as stored.
    overrideFolder() = folder.isEmpty() ? QString() : withSlash(folder);
}

}  // namespace qv
