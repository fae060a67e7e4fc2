#include "common/WholeFile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/DiskSync.h"

namespace qv {

namespace {

// A nameless file is linked in through /proc; without it (a jail, a
// container) the new file needs a name from the start.
bool canLinkNameless() {
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

constexpr char kNewMark[] = ".new-";
constexpr int kNewDigits = 6;
// A leftover untouched this long is no writer's any more.
constexpr time_t kLeftoverSeconds = 3600;

QByteArray newName(const QByteArray& target) {
    static const char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = '.' + target + kNewMark;
    for (int i = 0; i < kNewDigits; ++i) name += kDigits[QRandomGenerator::global()->bounded(36)];
    return name;
}

bool isNewName(const char* name) {
    static const QRegularExpression pattern(QStringLiteral("^\\..+%1[a-z0-9]{%2}$")
                                                .arg(QRegularExpression::escape(QLatin1String(kNewMark)))
                                                .arg(kNewDigits));
    return pattern.match(QLatin1String(name)).hasMatch();
}

// Calls make(name) with fresh names while the name is taken.
template <typename Make>
bool withNewName(const QByteArray& target, QByteArray& name, Make make) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = newName(target);
        int rc;
        do {
            rc = make(name.constData());
        } while (rc < 0 && errno == EINTR);
        if (rc >= 0) return true;
        if (errno != EEXIST) break;
    }
    name.clear();
    return false;
}

}  // namespace

WholeFile::WholeFile(const QString& path) : path_(path) {}

WholeFile::~WholeFile() { cancel(); }

bool WholeFile::failed() {
    error_ = errno;
    cancel();
    return false;
}

bool WholeFile::open() {
    cancel();
    const QFileInfo info(path_);
    name_ = QFile::encodeName(info.fileName());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    do {
        folder_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (folder_ < 0 && errno == EINTR);
    if (folder_ < 0) return failed();
    if (canLinkNameless()) {
        do {
            fd_ = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        } while (fd_ < 0 && errno == EINTR);
    }
    // File systems without nameless files (shares among them) say so in
    // several ways; a named file tells the real trouble, if any.
    if (fd_ < 0 && !withNewName(name_, tempName_, [this](const char* name) {
            return fd_ = ::openat(folder_, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        }))
        return failed();
    // The new file keeps the old one's permissions (who may read the store);
    // a share that cannot set them still gets the file.
    struct stat old {};
    if (::fstatat(folder_, name_.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
        (void)::fchmod(fd_, old.st_mode & 07777);
    if (!out_.open(fd_, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        errno = EBADF;
        return failed();
    }
    return true;
}

bool WholeFile::write(const QByteArray& bytes) {
    if (out_.write(bytes) == bytes.size()) return true;
    error_ = errno;
    return false;
}

bool WholeFile::commit() {
    if (fd_ < 0 || !out_.isOpen()) {
        errno = EBADF;
        return failed();
    }
    out_.close();
    // Synced before it takes the name, so the old file is never replaced by
    // one a power cut would leave empty.
    if (!syncToDisk(fd_, SyncTarget::FileData)) return failed();
    if (tempName_.isEmpty()) {
        // A name is needed for the rename: linkat cannot replace the target.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        if (!withNewName(name_, tempName_, [&](const char* name) {
                return ::linkat(AT_FDCWD, self.constData(), folder_, name, AT_SYMLINK_FOLLOW);
            }))
            return failed();
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) return failed();
    if (::renameat(folder_, tempName_.constData(), folder_, name_.constData()) != 0) return failed();
    tempName_.clear();
    // The folder holds the new name only once it is synced too.
    const bool kept = syncToDisk(folder_, SyncTarget::Folder);
    error_ = errno;
    cancel();
    return kept;
}

void WholeFile::cancel() {
    const int error = errno;
    if (out_.isOpen()) out_.close();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tempName_.isEmpty()) ::unlinkat(folder_, tempName_.constData(), 0);
    tempName_.clear();
    if (folder_ >= 0) ::close(folder_);
    folder_ = -1;
    errno = error;
}

void RemoveWholeFileLeftovers(const QString& folder) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isNewName(entry->d_name)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            now - st.st_mtime >= kLeftoverSeconds)
            (void)::unlinkat(::dirfd(dir), entry->d_name, 0);  // best effort: the next start tries again
    }
    ::closedir(dir);
}

QString WholeFile::errorString() const { return QString::fromLocal8Bit(std::strerror(error_)); }

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    WholeFile file(path);
    const bool written = file.open() && file.write(bytes) && file.commit();
    if (!written && error) *error = file.errorString();
    return written;
}

}  // namespace qv
