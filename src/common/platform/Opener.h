#pragma once
// The opener's rule, kept below every window so that any layer can hand web
// addresses, mail links, documents and folders to the desktop's default
// applications the same way. The shell's TMisc::Open is this call.
#include <QString>

namespace qv {

// Callers wrap paths and mail links in double quotes; one surrounding pair is
// removed and the rest reaches the desktop as exactly one argument. Web
// addresses and mail links are cut to Windows-1252 ("?" for any other
// character); file paths go as they are. Nothing is reported.
void OpenWithDesktop(const QString& text);

// "mailto:" and the trimmed address, percent-encoded but for "@": blanks,
// "?", "&", "#", quotes and letters outside ASCII cannot turn the address
// into something else (a subject, a second recipient, a cut link).
QString MailtoLink(const QString& address);

// The file URL ("file:///...", percent-encoded) of a stored path, to open it
// as a local file: a path reading "--help" or "https://..." is never taken for
// an option or a web address. A relative path is taken in the program folder;
// an empty path gives the empty text.
QString FileLink(const QString& path);

}  // namespace qv
