#pragma once
// Bringing bytes to the disk. Neither write() nor a rename survives a
// power cut (or a crash of the machine) until the file's data are synced, and,
// for a file created or renamed, the folder that names it. Every write the
// program confirms goes through here before it is confirmed.
#include <QString>
#include <functional>

#include <sys/types.h>

namespace qv {

enum class SyncTarget {
    FileData,  // fdatasync: the data and what is needed to read them back (the size)
    Folder,    // fsync of a folder: its entries
};

// Syncs fd; false, with errno set, when the disk did not take it.
bool syncToDisk(int fd, SyncTarget target);

// Syncs the folder that holds filePath, so that the file's name is kept.
bool syncFolderOf(const QString& filePath);

// Tests put a double in place of the real sync (one that fails, or that
// records when it runs); an empty function goes back to the real one.
using SyncFunction = std::function<bool(int fd, SyncTarget target)>;
void setSyncToDisk(SyncFunction sync);

// One positioned write of record bytes (pwrite): the count written, or -1
// with errno set.
ssize_t writeToDisk(int fd, const char* data, size_t size, off_t offset);

// Tests put a double in place of the real write (one that fails, or that
// writes short as a full disk does); an empty function goes back to pwrite.
using WriteFunction = std::function<ssize_t(int fd, const char* data, size_t size, off_t offset)>;
void setWriteToDisk(WriteFunction write);

// Sends a range of a file to the disk ahead of its sync (sync_file_range with
// its flags): 0, or -1 with errno set. A waiting call reports a write error
// the disk met, and only once.
int sendRangeToDisk(int fd, off_t offset, off_t length, unsigned flags);

// Tests put a double in place of the real call; an empty function goes back
// to it.
using SendRangeFunction = std::function<int(int fd, off_t offset, off_t length, unsigned flags)>;
void setSendRangeToDisk(SendRangeFunction send);

}  // namespace qv
