#pragma once
// Files written whole or not at all: exports, PDFs, the password store, the
// manual. QSaveFile writes a temporary file beside the target and renames it
// over the target only at commit().
#include <QSaveFile>

namespace qv {

// Opens for writing unbuffered. Buffered, Qt 6.4 writes part of the bytes at
// commit() on a full disk, reports no error and puts the cut file in place of
// the old one. Unbuffered, write() answers what reached the disk: check every
// write's count (commit() alone does not), and write through nothing that
// hides it (QPdfWriter: render into memory first).
inline bool OpenWholeFile(QSaveFile& file) { return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

// Use in place of commit(): syncs the new file before the rename and the
// folder after it, so that a power cut leaves the old file or the whole new
// one, never an empty one. False when any step fails; when the sync before
// the rename fails, the old file stays in place.
bool CommitWholeFile(QSaveFile& file);

}  // namespace qv
