/*
 * Resolves library paths against the executable's folder, or a folder set by a test. It checks
 * with stat that the path names a regular file, then loads it with QLibrary and resolves the
 * entry. Each failure is logged and returned with its state and a null entry.
 */
#include "common/platform/ProgramLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#include <cerrno>
#include <sys/stat.h>

namespace qv {

namespace {

QString& overrideFolder() {
    static QString folder;
    return folder;
}

QString libraryFolder() {
    return overrideFolder().isEmpty() ? QCoreApplication::applicationDirPath() : overrideFolder();
}

ProgramLibrary failed(LibraryState state, const QString& why) {
    qWarning("%s", qUtf8Printable(why));
    return {state, nullptr};
}

}  // namespace

QString ProgramLibraryPath(const char* fileName) { return libraryFolder() + QLatin1Char('/') + QLatin1String(fileName); }

ProgramLibrary LoadProgramLibrary(const char* fileName, const char* entryName) {
    return LoadLibraryFile(ProgramLibraryPath(fileName), entryName);
}

ProgramLibrary LoadLibraryFile(const QString& path, const char* entryName) {
    // stat, unlike open, never waits on a FIFO.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        const int error = errno;
        // ENOENT, and ENOTDIR for a path component that is not a folder, count as Missing. Any
        // other stat error, such as a denied permission, counts as Unusable.
        const bool missing = error == ENOENT || error == ENOTDIR;
        return failed(missing ? LibraryState::Missing : LibraryState::Unusable,
                      QStringLiteral("Cannot load library %1: %2").arg(path, qt_error_string(error)));
    }
    if (!S_ISREG(st.st_mode)) {
        return failed(LibraryState::Unusable, QStringLiteral("Cannot load library %1: not a regular file").arg(path));
    }
    // The QLibrary object goes out of scope without unload(), so the library stays loaded and the
    // returned entry pointer stays valid.
    QLibrary library(path);
    if (QFunctionPointer entry = library.resolve(entryName)) return {LibraryState::Loaded, entry};
    return failed(LibraryState::Unusable, library.errorString());
}

void setProgramLibraryFolder(const QString& folder) { overrideFolder() = folder; }

}  // namespace qv
