#pragma once
// A small INI reader and writer for files other programs may have written:
// CRLF or LF line ends, an optional UTF-8 byte-order mark, sections and keys
// matched without regard to letter case. Lines it does not change are written
// back byte for byte.
#include <QByteArray>
#include <QList>
#include <QString>
#include <stdexcept>

namespace qv {

class IniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniFile {
public:
    enum class Link { Follow, Refuse };
    // A missing file reads as an empty one; a file that exists but cannot be
    // read throws IniError, and so does anything but a regular file (a
    // folder, a FIFO: never waited on) and, when links are refused, a
    // symbolic link in its place.
    static IniFile load(const QString& path, Link link = Link::Follow);

    // The value of the first matching key of the first matching section, with
    // blanks around it removed; fallback when either is missing.
    QString value(const QString& section, const QString& key, const QString& fallback = QString()) const;
    // Replaces the key's value, or adds the key (and the section) at its end.
    void setValue(const QString& section, const QString& key, const QString& value);

    // Writes the whole file through a temporary file in the same folder that
    // then replaces it, so the old file stays whole when anything fails. A
    // link in its place is replaced, never written through. Throws IniError
    // when the old file stays (a file the user may not write among them);
    // once the new one is in place it returns, even if the folder's sync
    // failed after the rename.
    void save(const QString& path) const;

private:
    struct Found {
        qsizetype section = -1;  // line of the section header
        qsizetype end = -1;      // first line after the section
        qsizetype key = -1;      // line of the key
    };
    Found find(const QString& section, const QString& key) const;

    QList<QByteArray> lines_;
    bool bom_ = false;
    bool finalNewline_ = true;
    QByteArray eol_ = "\r\n";
};

}  // namespace qv
