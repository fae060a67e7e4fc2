#pragma once
// A file or folder the program makes in a folder shared by the accounts of
// one office group belongs to that group, as a folder with the set-group bit
// would make it: the system gives a new file its maker's own primary group,
// and the other accounts could then no longer replace it (an export, the
// password store) or write to it (a register). Given only where the maker
// belongs to the folder's group (or may give any group); anywhere else the
// file keeps the group the system gave it.
#include <QString>

namespace qv {

// The new file or folder open as fd, in the folder open as folder.
void TakeFolderGroup(int fd, int folder);
// The new file or folder open as fd, at path.
void TakeFolderGroup(int fd, const QString& path);
// The new file or folder at path.
void TakeFolderGroup(const QString& path);

}  // namespace qv
