#pragma once
// The password store "unins000.dll" in the program folder: an INI file whose
// key "Valore" of section "Accesso" holds the enciphered password. It is
// installed with the program; the program never creates it.
#include <QString>
#include <stdexcept>

#include "common/platform/ProgramFiles.h"

namespace qv {

inline const QString kPasswordStoreFile = QLatin1String(files::kPasswordStore);
inline const QString kPasswordSection = QStringLiteral("Accesso");
inline const QString kPasswordKey = QStringLiteral("Valore");

class PasswordStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The deciphered stored password; empty when the store or the key is missing.
// Throws IniError (unreadable store, or not a plain file) or CryptError
// (value not hexadecimal).
QString ReadStoredPassword();

// Enciphers storedForm and writes it back into the existing store, keeping its
// other lines. Throws PasswordStoreError when the store is missing; IniError
// when it cannot be read, is anything but a plain file, is a symbolic link
// (neither it nor the file it points to is written) or cannot be replaced (a
// store made read-only among the reasons): the old store then stays as it was.
void WriteStoredPassword(const QString& storedForm);

// True when the password can be kept losslessly by the cipher: fewer than
// 256 characters, each of code 255 or below.
bool IsStorablePassword(const QString& storedForm);

}  // namespace qv
