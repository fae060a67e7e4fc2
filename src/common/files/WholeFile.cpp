#include "common/files/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <utility>

#include "common/files/DiskSync.h"
#include "common/files/FolderGroup.h"
#include "common/platform/ProgramFiles.h"
#include "common/platform/ThreadStart.h"

namespace qv {

namespace {

// A nameless file is linked in through /proc; without it (a jail, a
// container) the new file needs a name from the start.
bool namelessRefused = false;  // tests: as on a share without nameless files
bool canLinkNameless() {
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can && !namelessRefused;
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

// A new file of one of the program's own whole files; a user's
// ".notes.new-backup" beside them is not one.
bool isNewName(const char* name) {
    static const QRegularExpression pattern = [] {
        QStringList targets;
        for (const char* target : files::kWrittenWhole) targets << QRegularExpression::escape(QLatin1String(target));
        return QRegularExpression(QStringLiteral("^\\.(%1)%2[a-z0-9]{%3}$")
                                      .arg(targets.join(QLatin1Char('|')),
                                           QRegularExpression::escape(QLatin1String(kNewMark)))
                                      .arg(kNewDigits));
    }();
    return pattern.match(QLatin1String(name)).hasMatch();
}

// Bytes written before they are sent on to the disk, and how far behind the
// last byte sent the disk is waited for and the page cache let go.
constexpr qint64 kSendBytes = qint64(8) << 20;
constexpr qint64 kSettleBytes = qint64(64) << 20;
// An old file this large takes a while to free once its last name goes.
constexpr off_t kLargeOld = off_t(64) << 20;

// A descriptor that keeps a large old file's blocks past the rename, so the
// rename does not wait for them to be freed; -1 for anything else.
int holdLargeOld(int folder, const QByteArray& name) {
    // On NFS a file still open when its name goes is kept as a hidden
    // ".nfs..." file that a kill would leave in the folder; the server frees
    // the blocks anyway.
    constexpr decltype(statfs::f_type) kNfs = 0x6969;
    struct statfs fs {};
    if (::fstatfs(folder, &fs) == 0 && fs.f_type == kNfs) return -1;
    struct stat st {};
    if (::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size < kLargeOld)
        return -1;
    return ::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
}

// Lets the old file go on a thread of its own: its blocks are freed there.
void releaseAside(int fd) {
    if (fd < 0) return;
    try {
        NewThread([fd] { ::close(fd); }).detach();
    } catch (...) {  // no thread to be had: freed here
        ::close(fd);
    }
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

// The mode the system gives a file new to the folder (its umask, a default
// ACL, a share's own rule): that of an empty file made and dropped at once.
// Whoever opens it meanwhile holds nothing of what is written.
bool systemMode(int folder, const QByteArray& target, int& mode) {
    QByteArray name;
    int fd = -1;
    if (!withNewName(target, name, [&](const char* n) {
            return fd = ::openat(folder, n, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        }))
        return false;
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    const int error = errno;
    ::unlinkat(folder, name.constData(), 0);
    ::close(fd);
    errno = error;
    mode = int(st.st_mode & 0777);
    return known;
}

}  // namespace

void setNamelessNewFiles(bool allowed) { namelessRefused = !allowed; }

// The writer's device: every write goes to the disk at once, and one that
// falls short breaks the writer.
class WholeFile::Sink final : public QIODevice {
public:
    explicit Sink(WholeFile& owner) : owner_(owner) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override { return owner_.put(data, size) ? size : -1; }

private:
    WholeFile& owner_;
};

WholeFile::WholeFile(const QString& path) : path_(path) {}

WholeFile::~WholeFile() { cancel(); }

QIODevice& WholeFile::device() {
    if (!sink_) sink_ = std::make_unique<Sink>(*this);
    if (!sink_->isOpen()) sink_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return *sink_;
}

bool WholeFile::failed() {
    error_ = errno;
    cancel();
    return false;
}

bool WholeFile::open() {
    cancel();
    broken_ = false;
    written_ = 0;
    sentTo_ = 0;
    droppedTo_ = 0;
    mode_ = -1;
    const QFileInfo info(path_);
    name_ = QFile::encodeName(info.fileName());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    do {
        folder_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (folder_ < 0 && errno == EINTR);
    if (folder_ < 0) return failed();
    // A file the user may not write is not replaced either (the rename would
    // need only the folder's permission). A link in its place is replaced
    // whatever it points to.
    struct stat old {};
    const bool exists = ::fstatat(folder_, name_.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISREG(old.st_mode) && ::faccessat(folder_, name_.constData(), W_OK, 0) != 0) return failed();
    const bool replacing = exists && S_ISREG(old.st_mode);
    // The new file keeps only the old one's permissions (who may read the
    // store). Never a set-user-id or set-group-id bit: the old file may be
    // another account's, and a data file that runs as its writer would let
    // that account run its own code as this one.
    if (replacing) mode_ = int(old.st_mode & 0777);
    if (canLinkNameless()) {
        do {
            fd_ = ::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        } while (fd_ < 0 && errno == EINTR);
    }
    if (fd_ < 0) {
        // File systems without nameless files (shares among them) say so in
        // several ways; a named file tells the real trouble, if any. While it
        // is written anyone may open it by its name: it is this user's alone
        // until the commit gives it its mode.
        if (!replacing && !systemMode(folder_, name_, mode_)) return failed();
        if (!withNewName(name_, tempName_, [this](const char* name) {
                return fd_ = ::openat(folder_, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            }))
            return failed();
    }
    // In a folder shared by the accounts of one office group the new file
    // would take this user's own group, and the others could no longer read
    // it: it keeps the old one's group, or takes the folder's. A writer
    // outside that group, or a share that cannot set it, still gets the file.
    if (replacing) {
        (void)::fchown(fd_, uid_t(-1), old.st_gid);
    } else {
        TakeFolderGroup(fd_, folder_);
    }
    return true;
}

bool WholeFile::put(const char* data, qint64 size) {
    if (fd_ < 0 || broken_) {
        if (!broken_) error_ = EBADF;
        return false;
    }
    // Through the same write as the records, which tests can make fail.
    while (size > 0) {
        const ssize_t n = writeToDisk(fd_, data, size_t(size), off_t(written_));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n == 0 ? ENOSPC : errno;
            broken_ = true;
            dropFile();  // the room it took is given back at once
            return false;
        }
        data += n;
        size -= n;
        written_ += n;
    }
    if (sendOn()) return true;
    broken_ = true;
    dropFile();
    return false;
}

// A large file goes to the disk while the rest is made: what is written is
// sent on every few megabytes, and what is on the disk well behind that leaves
// the page cache. The sync at the commit then waits for the last part only,
// and an export of gigabytes neither makes its room in memory by evicting
// others' pages nor pushes the registers out. A write error the wait meets is
// the writer's failure: the kernel reports it once, to the first sync that
// waits, and the sync at the commit would no longer see it. A file system that
// cannot send ranges gets it all at the commit.
bool WholeFile::sendOn() {
    if (written_ - sentTo_ < kSendBytes) return true;
    const auto cannotSendRanges = [] { return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP || errno == ESPIPE; };
    if (sendRangeToDisk(fd_, sentTo_, written_ - sentTo_, SYNC_FILE_RANGE_WRITE) != 0 && errno != EINTR &&
        !cannotSendRanges()) {
        error_ = errno;
        return false;
    }
    sentTo_ = written_;
    const qint64 settled = sentTo_ - kSettleBytes;
    if (settled <= droppedTo_) return true;
    int rc;
    do {
        rc = sendRangeToDisk(fd_, droppedTo_, settled - droppedTo_,
                               SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        if (!cannotSendRanges()) {
            error_ = errno;
            return false;
        }
        return true;  // nothing known to be on the disk: kept in the cache
    }
    (void)::posix_fadvise(fd_, droppedTo_, settled - droppedTo_, POSIX_FADV_DONTNEED);
    droppedTo_ = settled;
    return true;
}

bool WholeFile::write(const QByteArray& bytes) { return put(bytes.constData(), bytes.size()); }

WholeFile::Commit WholeFile::commit() {
    if (fd_ < 0 || broken_) {
        if (!broken_) error_ = EBADF;
        cancel();
        return Commit::OldKept;
    }
    // Its mode only now that nothing more is written: a named new file was
    // this user's alone until here. Before the sync, so the mode is on the
    // disk with the data.
    if (mode_ >= 0) (void)::fchmod(fd_, mode_t(mode_));
    // Synced before it takes the name, so the old file is never replaced by
    // one a power cut would leave empty.
    if (!syncToDisk(fd_, SyncTarget::FileData)) {
        failed();
        return Commit::OldKept;
    }
    if (tempName_.isEmpty()) {
        // A name is needed for the rename: linkat cannot replace the target.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        if (!withNewName(name_, tempName_, [&](const char* name) {
                return ::linkat(AT_FDCWD, self.constData(), folder_, name, AT_SYMLINK_FOLLOW);
            })) {
            failed();
            return Commit::OldKept;
        }
    }
    const int fd = std::exchange(fd_, -1);
    const int old = holdLargeOld(folder_, name_);
    if (::close(fd) != 0 || ::renameat(folder_, tempName_.constData(), folder_, name_.constData()) != 0) {
        failed();
        if (old >= 0) ::close(old);
        return Commit::OldKept;
    }
    tempName_.clear();
    // The folder holds the new name only once it is synced too.
    const bool synced = syncToDisk(folder_, SyncTarget::Folder);
    error_ = synced ? 0 : errno;
    releaseAside(old);
    cancel();
    return synced ? Commit::Done : Commit::FolderUnsynced;
}

void WholeFile::dropFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tempName_.isEmpty()) ::unlinkat(folder_, tempName_.constData(), 0);
    tempName_.clear();
}

void WholeFile::cancel() {
    const int error = errno;
    if (sink_ && sink_->isOpen()) sink_->close();
    dropFile();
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

WholeFile::Commit WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    WholeFile file(path);
    const WholeFile::Commit done =
        file.open() && file.write(bytes) ? file.commit() : WholeFile::Commit::OldKept;
    if (done != WholeFile::Commit::Done && error) *error = file.errorString();
    return done;
}

}  // namespace qv
