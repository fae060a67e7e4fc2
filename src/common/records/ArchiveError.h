#pragma once
// The one failure of the record files. Every file operation that fails throws
// it; the guard of the window's handler decides what the user sees.
#include <QString>
#include <stdexcept>

namespace qv {

class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// Shown by the cards, the searches and the save buttons when the file work
// fails. The line breaks are LF CR pairs, byte for byte.
inline const QString kArchiveAccessMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

}  // namespace qv
