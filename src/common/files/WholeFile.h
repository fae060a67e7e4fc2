#pragma once
// Files written whole or not at all: exports, PDFs, printouts to a file, the
// password store, the manual. The bytes go to a new file in the target's
// folder, which takes the target's name only at commit(): until then the old
// file stays as it was. Where the file system allows it the new file has no
// name while it is written (O_TMPFILE) and gets a hidden ".<name>.new-XXXXXX"
// only for the moment between its link and its rename; elsewhere it has that
// name from the start. Any failure removes it; a kill leaves it behind, and
// the next start-up removes it (RemoveWholeFileLeftovers).
//
// The rename replaces the folder entry itself: a symbolic link planted in the
// target's place (the program folder is shared) is replaced by the new file,
// and the file it points to is never written. QSaveFile would write there.
// A target the user may not write (a store the office set read-only) is
// refused before anything is written, as writing into it would be. The new
// file keeps the old one's permission bits (never a set-id or sticky bit),
// and its group where the user belongs to it; a file new to the folder takes
// the folder's group (FolderGroup.h). A new file with a name is this user's
// alone (0600) until the commit gives it its mode.
#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

namespace qv {

class WholeFile {
public:
    explicit WholeFile(const QString& path);
    // Without a commit() the new file goes and the old one stays.
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Makes the new file; false when it cannot be made or the target exists
    // and the user may not write it.
    bool open();
    // Where to write. Unbuffered: a write answers what reached the file.
    // Write through nothing that hides a failure (a PDF writer's own device
    // does: hand it one that remembers a failed write, as the report
    // renderer's does, and commit only when none failed).
    QIODevice& device();
    // Writes all of bytes; false when any did not reach the file. After any
    // failed write the writer has failed for good: the new file is dropped,
    // later writes fail and commit() keeps the old file.
    bool write(const QByteArray& bytes);

    enum class Commit {
        OldKept,        // nothing replaced: the old file, or none, is still there
        Done,           // the new file is in place and its name is on the disk
        FolderUnsynced  // the new file (synced) is in place, but the folder could
                        // not be synced: a power cut may still bring back the old one
    };
    // Syncs the new file, renames it over the target and syncs the folder.
    Commit commit();
    // Drops the new file; the old one stays as it was.
    void cancel();

    // The system's words for the last failure.
    QString errorString() const;

private:
    class Sink;
    bool put(const char* data, qint64 size);
    bool failed();
    void dropFile();
    bool sendOn();

    QString path_;
    QByteArray name_;      // the target's name in its folder
    QByteArray tempName_;  // the new file's name while it has one
    int folder_ = -1;
    int fd_ = -1;
    qint64 written_ = 0;
    qint64 sentTo_ = 0;     // bytes already sent on to the disk
    qint64 droppedTo_ = 0;  // bytes on the disk and out of the page cache
    int mode_ = -1;         // the new file's mode at the commit; -1: the one it was made with
    bool broken_ = false;  // a write failed: nothing may be published
    std::unique_ptr<Sink> sink_;
    int error_ = 0;
};

// True when the new file is in place: the old one is gone, and what the user
// asked for has happened, even if the folder's sync failed after it.
inline bool Replaced(WholeFile::Commit c) { return c != WholeFile::Commit::OldKept; }

// Opens, writes bytes and commits in one.
WholeFile::Commit WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Tests have the writer name its new file from the start, as on a share
// without nameless files (false); true goes back.
void setNamelessNewFiles(bool allowed);

// Removes from folder the hidden new files ".<name>.new-XXXXXX" that a writer
// killed halfway left behind, for the names the program writes whole there
// (ProgramFiles.h) and no other. Only those untouched for an hour: another
// workstation may be writing one now. Subfolders are left alone.
void RemoveWholeFileLeftovers(const QString& folder);

}  // namespace qv
