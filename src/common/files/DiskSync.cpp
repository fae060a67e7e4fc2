/*
 * Routes file syncs, positioned writes and range sends either to the kernel or to a test double
 * set through the matching setter. Each double lives in a function-local static std::function, and
 * an empty one means the real call. Syncs repeat on EINTR.
 */
#include "common/files/DiskSync.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qv {

namespace {

// Folders get fsync and file data fdatasync. The loop repeats only on EINTR, so any other error
// ends it with errno still set for the check below.
bool realSync(int fd, SyncTarget target) {
    int rc;
    do {
        rc = target == SyncTarget::Folder ? ::fsync(fd) : ::fdatasync(fd);
    } while (rc != 0 && errno == EINTR);
    // Some file systems (shares among them) cannot sync a folder at all and
    // say EINVAL: there is nothing more to be had, and refusing every save
    // there would keep nothing either.
    return rc == 0 || (target == SyncTarget::Folder && errno == EINVAL);
}

SyncFunction& active() {
    static SyncFunction sync;
    return sync;
}

WriteFunction& activeWrite() {
    static WriteFunction write;
    return write;
}

SendRangeFunction& activeSendRange() {
    static SendRangeFunction send;
    return send;
}

}  // namespace

bool syncToDisk(int fd, SyncTarget target) {
    if (fd < 0) {
        errno = EBADF;
        return false;
    }
    return active() ? active()(fd, target) : realSync(fd, target);
}

bool syncFolderOf(const QString& filePath) {
    const QByteArray folder = QFile::encodeName(QFileInfo(filePath).absolutePath());
    int fd;
    do {
        fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    const bool synced = syncToDisk(fd, SyncTarget::Folder);
    // close may overwrite errno, so it is saved and restored: a failed sync then reports its own
    // error, not the close's.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

void setSyncToDisk(SyncFunction sync) { active() = std::move(sync); }

// With no double set, this is one plain pwrite: a short count is returned as is, with no retry.
ssize_t writeToDisk(int fd, const char* data, size_t size, off_t offset) {
    return activeWrite() ? activeWrite()(fd, data, size, offset) : ::pwrite(fd, data, size, offset);
}

void setWriteToDisk(WriteFunction write) { activeWrite() = std::move(write); }

int sendRangeToDisk(int fd, off_t offset, off_t length, unsigned flags) {
    return activeSendRange() ? activeSendRange()(fd, offset, length, flags) : ::sync_file_range(fd, offset, length, flags);
}

void setSendRangeToDisk(SendRangeFunction send) { activeSendRange() = std::move(send); }

}  // namespace qv
