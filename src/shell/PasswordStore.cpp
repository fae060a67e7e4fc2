#include "shell/PasswordStore.h"

#include <QFileInfo>
#include <algorithm>

#include "common/platform/ProgramFolder.h"
#include "shell/Crypt.h"
#include "shell/IniFile.h"

namespace qv {

QString ReadStoredPassword() {
    const IniFile ini = IniFile::load(programPath(kPasswordStoreFile));
    return TCrypt::Desencripta(ini.value(kPasswordSection, kPasswordKey));
}

void WriteStoredPassword(const QString& storedForm) {
    const QString path = programPath(kPasswordStoreFile);
    // Installed with the program, never created by it.
    if (!QFileInfo::exists(path)) throw PasswordStoreError("the password store is missing");
    // A link planted in the store's place is refused: its target would be
    // read and its text written into the shared folder.
    IniFile ini = IniFile::load(path, IniFile::Link::Refuse);
    ini.setValue(kPasswordSection, kPasswordKey, TCrypt::Encripta(storedForm));
    ini.save(path);
}

bool IsStorablePassword(const QString& storedForm) {
    return storedForm.size() < 256 &&
           std::all_of(storedForm.begin(), storedForm.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

}  // namespace qv
