#include "common/files/FolderGroup.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {
int openQuietly(const QString& path, int flags) {
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}
}  // namespace

void TakeFolderGroup(int fd, int folder) {
    const int error = errno;  // nothing here is a failure of the caller's
    struct stat made {};
    struct stat in {};
    // Refused to one outside the group: the file stays as the system made it.
    // Its mode is the system's, with no set-id bit for the change to clear.
    if (fd >= 0 && folder >= 0 && ::fstat(fd, &made) == 0 && ::fstat(folder, &in) == 0 && made.st_gid != in.st_gid)
        (void)::fchown(fd, uid_t(-1), in.st_gid);
    errno = error;
}

void TakeFolderGroup(int fd, const QString& path) {
    const int error = errno;
    const int folder = openQuietly(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
    TakeFolderGroup(fd, folder);
    if (folder >= 0) ::close(folder);
    errno = error;
}

void TakeFolderGroup(const QString& path) {
    const int error = errno;
    const int made = openQuietly(QFileInfo(path).absoluteFilePath(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    TakeFolderGroup(made, path);
    if (made >= 0) ::close(made);
    errno = error;
}

}  // namespace qv
