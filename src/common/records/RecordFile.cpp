#include "common/records/RecordFile.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/files/DiskSync.h"
#include "common/files/FolderGroup.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/ArchiveError.h"

namespace qv {

namespace {
// Records read per block by scan(): about 1 MB, so that a block is still in
// the processor's cache when its records are visited (a larger block is
// copied out to memory and read back from there).
constexpr qint64 kScanBlockBytes = 1 << 20;

// Holds a whole-file write lock while an append counts and writes, or an
// update reads and writes back.
//
// The lock belongs to this descriptor's opening of the file, not to the
// process: a classic record lock goes as soon as any descriptor of the file
// closes in the process, and other threads open and close the same register
// (a parted scan, the reload of a chosen line, a chart) while a save holds
// it. These locks conflict with the classic ones another program takes and
// also work over NFS. A kernel without them (before 3.15) refuses the request
// as invalid: there the classic lock is the best to be had.
class FileLock {
public:
    explicit FileLock(int fd) : fd_(fd) {
        int rc = set(F_OFD_SETLKW, F_WRLCK);
        if (rc != 0 && errno == EINVAL) {
            classic_ = true;
            rc = set(F_SETLKW, F_WRLCK);
        }
        // A file system without locks still gets the append; only the lock is lost.
        locked_ = rc == 0;
    }
    ~FileLock() {
        if (locked_) (void)set(classic_ ? F_SETLK : F_OFD_SETLK, F_UNLCK);
    }
    bool held() const { return locked_; }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int set(int command, short type) {
        struct flock lock {};  // l_pid stays 0, as an open-file-description lock requires
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        int rc;
        do {
            rc = ::fcntl(fd_, command, &lock);
        } while (rc < 0 && errno == EINTR);
        return rc;
    }

    int fd_;
    bool classic_ = false;
    bool locked_ = false;
};
}  // namespace

RecordFile::RecordFile(const QString& path, const RecordLayout& layout) : layout_(&layout), path_(path) {
    const QByteArray native = QFile::encodeName(path);
    const bool existed = ::access(native.constData(), F_OK) == 0;  // not a stat: see count()
    // The folder is shared: a link planted in a register's place must not
    // send the records, or a new empty file, to the file it points to.
    do {
        fd_ = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) fail("open");
    // Nor is a device or a pipe a register. Only the type is asked: asking
    // for the times costs the next synced write as a stat does (see count()).
    struct statx type {};
    if (::statx(fd_, "", AT_EMPTY_PATH, STATX_TYPE, &type) != 0 || !S_ISREG(type.stx_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw ArchiveError(QStringLiteral("open %1: not a plain file").arg(path_));
    }
    // A register created here is the office's, as the folder is: every
    // account of its group must be able to save in it.
    if (!existed) TakeFolderGroup(fd_, path_);
    // A file created here keeps the records later written to it only once
    // its name is on the disk too.
    if (!existed && !syncFolderOf(path_)) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        errno = error;
        fail("sync");
    }
}

RecordFile RecordFile::OpenOrCreate(const QString& fileName, const RecordLayout& layout) {
    return RecordFile(programPath(fileName), layout);
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : layout_(other.layout_), path_(std::move(other.path_)), fd_(other.fd_), position_(other.position_) {
    other.fd_ = -1;
}

RecordFile::~RecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

void RecordFile::close() {
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0) fail("close");
}

void RecordFile::fail(const char* what) const {
    throw ArchiveError(QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(what), path_,
                                                       QString::fromLocal8Bit(std::strerror(errno))));
}

qint64 RecordFile::fileSize() const {
    if (fd_ < 0) throw ArchiveError(QStringLiteral("file closed: ") + path_);
    // The size without a stat: on Linux a stat makes the next write stamp a
    // fine-grained time, which costs a synced save a third more (measured).
    // Reads and writes are positioned, so the offset moved here is unused.
    const off_t size = ::lseek(fd_, 0, SEEK_END);
    if (size < 0) fail("seek");
    return static_cast<qint64>(size);
}

qint64 RecordFile::count() const { return fileSize() / layout_->size(); }

qint64 RecordFile::read(qint64 index, RecordBuffer& buffer) {
    if (index < 0 || index >= count()) throw ArchiveError(QStringLiteral("no record %1 in %2").arg(index).arg(path_));
    const qint64 size = layout_->size();
    if (readAt(index * size, buffer.data(), size) < size)
        throw ArchiveError(QStringLiteral("record %1 cut short in %2").arg(index).arg(path_));
    position_ = index + 1;
    return position_;
}

qint64 RecordFile::readAt(qint64 offset, char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd_, data + done, static_cast<size_t>(size - done), static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("read");
        if (n == 0) break;
        done += n;
    }
    return done;
}

void RecordFile::writeAt(qint64 offset, const char* data, qint64 size) {
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = writeToDisk(fd_, data + done, static_cast<size_t>(size - done), static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("write");
        if (n == 0) throw ArchiveError(QStringLiteral("nothing written to ") + path_);
        done += n;
    }
}

RecordFile::Saved RecordFile::save(qint64 start, qint64 end) {
    Saved saved{start, end, fileSize(), {}};
    const qint64 keep = std::min(end, saved.size) - start;
    if (keep <= 0) return saved;
    saved.bytes.resize(keep);
    // Shorter only when the file was shortened meanwhile (unlocked).
    saved.bytes.truncate(readAt(start, saved.bytes.data(), keep));
    return saved;
}

void RecordFile::putBack(const Saved& saved, bool locked) noexcept {
    // Unlocked, what lies past the old end may already be another
    // workstation's record: only a record that was there is written back.
    if (!locked && saved.end > saved.size) return;
    // Each step is tried even when one before it failed; nothing more can be
    // done about a failure here: the save's own failure is reported anyway.
    const int error = errno;
    if (locked && saved.end > saved.size) (void)::ftruncate(fd_, static_cast<off_t>(saved.size));
    try {
        writeAt(saved.start, saved.bytes.constData(), saved.bytes.size());
    } catch (const ArchiveError&) {
    }
    (void)syncToDisk(fd_, SyncTarget::FileData);
    errno = error;
}

void RecordFile::writeSynced(const Saved& saved, bool locked, const std::function<void()>& write) {
    try {
        write();
        if (!syncToDisk(fd_, SyncTarget::FileData)) fail("sync");
    } catch (const ArchiveError&) {
        putBack(saved, locked);
        throw;
    }
}

qint64 RecordFile::overwrite(qint64 index, const RecordBuffer& buffer) {
    if (index < 0) throw ArchiveError(QStringLiteral("record number %1 in %2").arg(index).arg(path_));
    if (fd_ < 0) throw ArchiveError(QStringLiteral("file closed: ") + path_);
    const qint64 size = layout_->size();
    FileLock lock(fd_);  // a gap filled here must not land on another's append
    const qint64 records = count();
    const Saved saved = save(std::min(records, index) * size, (index + 1) * size);
    writeSynced(saved, lock.held(), [&] {
        // A file shortened elsewhere: the gap becomes empty records, written
        // explicitly rather than left to the file system.
        const std::vector<char> zeros(static_cast<size_t>(index > records ? size : 0), '\0');
        for (qint64 i = records; i < index; ++i) writeAt(i * size, zeros.data(), size);
        writeAt(index * size, buffer.constData(), size);
    });
    position_ = index + 1;
    return position_;
}

qint64 RecordFile::append(const RecordBuffer& buffer) {
    if (fd_ < 0) throw ArchiveError(QStringLiteral("file closed: ") + path_);
    const qint64 size = layout_->size();
    FileLock lock(fd_);
    const qint64 index = count();
    // Synced before the lock goes. A record the disk did not take is taken
    // back, so that saving again does not add it twice; a partial tail left
    // by a crash is put back as it was.
    writeSynced(save(index * size, (index + 1) * size), lock.held(),
                [&] { writeAt(index * size, buffer.constData(), size); });
    position_ = index + 1;
    return position_;
}

bool RecordFile::update(qint64 index, const std::function<bool(RecordBuffer&)>& change) {
    if (fd_ < 0) throw ArchiveError(QStringLiteral("file closed: ") + path_);
    const qint64 size = layout_->size();
    FileLock lock(fd_);
    RecordBuffer record(*layout_);
    read(index, record);
    const Saved saved = save(index * size, (index + 1) * size);
    if (!change(record)) return false;
    // Written here rather than by overwrite(), whose own lock would end this one.
    writeSynced(saved, lock.held(), [&] { writeAt(index * size, record.constData(), size); });
    position_ = index + 1;
    return true;
}

void RecordFile::scan(const std::function<void(qint64, const char*)>& visit) { scan(0, count(), visit); }

void RecordFile::scan(qint64 from, qint64 wanted, const std::function<void(qint64, const char*)>& visit) {
    const qint64 size = layout_->size();
    const qint64 records = std::min(count(), from + std::max<qint64>(0, wanted));
    const qint64 perBlock = std::max<qint64>(1, kScanBlockBytes / size);
    std::vector<char> block(static_cast<size_t>(std::clamp<qint64>(records - from, 0, perBlock) * size));
    for (qint64 first = std::max<qint64>(0, from); first < records; first += perBlock) {
        const qint64 n = std::min(perBlock, records - first);
        // Shorter when the file was shortened meanwhile: scan what is there.
        const qint64 done = readAt(first * size, block.data(), n * size);
        const qint64 whole = done / size;
        for (qint64 i = 0; i < whole; ++i) {
            visit(first + i, block.data() + i * size);
            position_ = first + i + 1;
        }
        if (whole < n) return;
    }
}

}  // namespace qv
