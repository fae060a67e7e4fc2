#pragma once
// Files written whole or not at all: exports, PDFs, printouts to a file, the
// password store, the manual. The bytes go to a new file in the target's
// folder, which takes the target's name only at commit(): until then the old
// file stays as it was. Where the file system allows it the new file has no
// name while it is written (O_TMPFILE), so a kill leaves nothing behind;
// elsewhere it is a hidden ".<name>.new-XXXXXX" removed on any failure.
//
// The rename replaces the folder entry itself: a symbolic link planted in the
// target's place (the program folder is shared) is replaced by the new file,
// and the file it points to is never written. QSaveFile would write there.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace qv {

class WholeFile {
public:
    explicit WholeFile(const QString& path);
    // Without a commit() the new file goes and the old one stays.
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Makes the new file; false when it cannot be made.
    bool open();
    // Where to write. Unbuffered: write() answers what reached the file, so
    // check every write's count, and write through nothing that hides it
    // (QPdfWriter: render into memory first).
    QIODevice& device() { return out_; }
    // Writes all of bytes; false when any did not reach the file.
    bool write(const QByteArray& bytes);
    // Syncs the new file, renames it over the target and syncs the folder, so
    // that a power cut leaves the old file or the whole new one. False when
    // any step fails; a failure before the rename keeps the old file.
    bool commit();
    // Drops the new file; the old one stays as it was.
    void cancel();

    // The system's words for the last failure.
    QString errorString() const;

private:
    bool failed();

    QString path_;
    QByteArray name_;      // the target's name in its folder
    QByteArray tempName_;  // the new file's name while it has one
    int folder_ = -1;
    int fd_ = -1;
    QFile out_;
    int error_ = 0;
};

// Opens, writes bytes and commits in one; false when any step fails.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Removes from folder the named new files that a writer killed halfway left
// behind, where files cannot be nameless (shares). Only those untouched for
// an hour: another workstation may be writing one now.
void RemoveWholeFileLeftovers(const QString& folder);

}  // namespace qv
