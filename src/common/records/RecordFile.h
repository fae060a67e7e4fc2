#pragma once
// A record file: a headerless file of fixed-size records, record n (from 0) at
// byte n * size. Records are appended or overwritten in place, never deleted
// or moved, so a record's number never changes.
//
// Every operation that fails throws ArchiveError. The file is opened inside
// one handler and closed (destroyed) before it returns. A write returns only
// once its data are synced to the disk, and a file created by the opening
// has its folder synced too: what a caller confirms survives a power cut.
#include <QByteArray>
#include <QString>
#include <functional>

#include "common/records/RecordBuffer.h"
#include "common/records/RecordLayout.h"

namespace qv {

class RecordFile {
public:
    // Opens `path` for reading and writing, creating it empty when missing.
    // A file that exists but cannot be opened for writing is a failure, even
    // for a caller that only reads; so is a symbolic link in its place or
    // anything else that is not a plain file (never followed, never written).
    RecordFile(const QString& path, const RecordLayout& layout);
    // The file `fileName` in the program folder.
    static RecordFile OpenOrCreate(const QString& fileName, const RecordLayout& layout);

    RecordFile(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    RecordFile& operator=(RecordFile&&) = delete;
    ~RecordFile();

    const RecordLayout& layout() const { return *layout_; }
    // Whole records in the file; a partial tail is not counted.
    qint64 count() const;

    // Reads record `index` (from 0) into the buffer. Returns its 1-based number.
    qint64 read(qint64 index, RecordBuffer& buffer);
    // Writes the buffer over record `index` (from 0). Past the end, the records
    // in between are written as zero records (all fields empty). Returns the
    // 1-based number of the record written. A failed sync is a failed write,
    // and a failed write puts the old bytes back (and the old size).
    qint64 overwrite(qint64 index, const RecordBuffer& buffer);
    // Appends under an advisory lock, so that two workstations appending at
    // once never take the same number; the lock is this handle's, so other
    // handles on the file opened and closed meanwhile (on other threads too)
    // leave it in place. A partial tail is overwritten. Returns
    // the 1-based number of the new record. Synced under the lock; a record
    // whose write or sync fails is cut off again (the tail as it was).
    qint64 append(const RecordBuffer& buffer);
    // Reads record `index` (from 0), lets `change` edit it and, when change
    // answers true, writes it back synced, all under the lock that appends
    // take: a second workstation changing the same record waits for this one
    // and then reads what it wrote, so neither change is lost. Keep `change`
    // short (no boxes): the other workstations wait while it runs. Returns
    // whether the record was written; a failed write puts the old one back.
    bool update(qint64 index, const std::function<bool(RecordBuffer& record)>& change);

    // Calls visit(index, record bytes) for every whole record in file order,
    // reading in large blocks. The bytes are valid during the call only.
    void scan(const std::function<void(qint64 index, const char* record)>& visit);
    // The same over the records first .. first + count - 1 that exist.
    void scan(qint64 first, qint64 count, const std::function<void(qint64 index, const char* record)>& visit);

    // The number of records before the current position: after reading or
    // writing record index p it is p + 1.
    qint64 position() const { return position_; }

    // Closes now, reporting a failure; the destructor closes silently.
    void close();

private:
    // What a write from `start` to `end` is about to replace, and the file's
    // size, taken under the lock: put back when the write fails, so that a
    // failed save leaves the file as it was.
    struct Saved {
        qint64 start = 0;
        qint64 end = 0;
        qint64 size = 0;
        QByteArray bytes;
    };
    Saved save(qint64 start, qint64 end);
    void putBack(const Saved& saved, bool locked) noexcept;
    // Runs write and syncs; on any failure puts saved back and throws.
    void writeSynced(const Saved& saved, bool locked, const std::function<void()>& write);
    qint64 fileSize() const;
    // Up to size bytes from offset; fewer only where the file ends.
    qint64 readAt(qint64 offset, char* data, qint64 size);
    void writeAt(qint64 offset, const char* data, qint64 size);
    [[noreturn]] void fail(const char* what) const;

    const RecordLayout* layout_;
    QString path_;
    int fd_ = -1;
    qint64 position_ = 0;
};

}  // namespace qv
