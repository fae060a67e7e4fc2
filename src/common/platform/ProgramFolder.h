#pragma once
// The program folder: where the executable lives, and with it every data file,
// the password store, the manual, the exports and the customers' folders.
#include <QString>

namespace qv {

// The folder with a trailing "/".
QString programFolder();
// programFolder() + fileName.
QString programPath(const QString& fileName);
// Tests point the program at a temporary folder; an empty text goes back to
// the executable's folder.
void setProgramFolder(const QString& folder);

}  // namespace qv
