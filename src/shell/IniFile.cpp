/*
 * Reads an INI file into a list of raw byte lines and records three things: whether it had a
 * byte-order mark, which line end it used, and whether it ended with a break. save uses them to
 * write the file back in the same form. find scans the lines once to locate a section header, the
 * first line after that section, and a key inside it; value and setValue both depend on it. A
 * change rewrites only the line holding the key or inserts new lines, so every other line keeps
 * its bytes.
 */
#include "shell/IniFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/files/WholeFile.h"
#include "common/text/Text.h"

namespace qv {

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// Both sides are trimmed and lower-cased in ASCII only, so a header "[ Main ]" matches the name
// "main".
bool sameName(const QByteArray& raw, const QString& name) {
    return LowerAscii(Trim(QString::fromUtf8(raw))) == LowerAscii(Trim(name));
}

// "[name]" (blanks around allowed): the name, or nothing for another line.
bool sectionName(const QByteArray& line, QByteArray& name) {
    const QByteArray t = line.trimmed();
    if (!t.startsWith('[')) return false;
    // Anything after the first ']' is ignored: "[a] ; note" gives "a", and "[]" gives an empty
    // name.
    const qsizetype close = t.indexOf(']');
    if (close < 0) return false;
    name = t.mid(1, close - 1);
    return true;
}

bool isComment(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    // Only whole lines whose first non-blank character is ';' or '#' count as comments.
    return t.startsWith(';') || t.startsWith('#');
}

}  // namespace

IniFile IniFile::load(const QString& path, Link link) {
    IniFile ini;
    // Without O_NONBLOCK a FIFO planted in the file's place would hold the
    // open for good; anything but a plain file is refused.
    int fd;
    // The open is retried while a signal interrupts it.
    do {
        fd = ::open(QFile::encodeName(path).constData(),
                    O_RDONLY | O_NONBLOCK | O_CLOEXEC | (link == Link::Refuse ? O_NOFOLLOW : 0));
    } while (fd < 0 && errno == EINTR);
    // A missing file gives an empty IniFile with the defaults: no mark, CRLF line ends, a final
    // break.
    if (fd < 0 && errno == ENOENT) return ini;
    struct stat st {};
    QFile file;
    // Checks run in order. Once file.open succeeds, it owns fd through AutoCloseHandle; on every
    // failure path the descriptor is closed by hand.
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        throw IniError("cannot open " + path.toStdString());
    }
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) throw IniError("cannot read " + path.toStdString());
    if (data.startsWith(kBom)) {
        ini.bom_ = true;
        data.remove(0, kBom.size());
    }
    if (data.isEmpty()) return ini;
    const qsizetype firstBreak = data.indexOf('\n');
    // CRLF is chosen when the first break follows '\r' or when there is no break at all.
    // "a=1\nb=2\r\n" gives LF, because only the first break is examined.
    ini.eol_ = (firstBreak > 0 && data.at(firstBreak - 1) == '\r') || firstBreak < 0 ? "\r\n" : "\n";
    ini.finalNewline_ = data.endsWith('\n');
    // The final break is removed so that split yields no empty last line: "a\r\n" becomes the
    // single line "a".
    if (ini.finalNewline_) data.chop(1);
    for (QByteArray line : data.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        ini.lines_ << line;
    }
    return ini;
}

IniFile::Found IniFile::find(const QString& section, const QString& key) const {
    Found f;
    QByteArray name;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QByteArray& line = lines_.at(i);
        if (sectionName(line, name)) {
            // The next header after the matched section ends the search, so later sections with
            // the same name are never examined.
            if (f.section >= 0) {
                f.end = i;
                return f;
            }
            if (sameName(name, section)) f.section = i;
            continue;
        }
        // Only the first matching key within the section is kept, and comment lines are skipped
        // even when they contain '='.
        if (f.section < 0 || f.key >= 0 || isComment(line)) continue;
        const qsizetype eq = line.indexOf('=');
        // eq > 0 means a line that starts with '=' never matches a key.
        if (eq > 0 && sameName(line.left(eq), key)) f.key = i;
    }
    // When no later header follows, the section runs to the end of the file.
    if (f.section >= 0) f.end = lines_.size();
    return f;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
    const Found f = find(section, key);
    if (f.key < 0) return fallback;
    const QByteArray& line = lines_.at(f.key);
    // Takes everything after the first '=', trimmed: "k = a=b" gives "a=b".
    return Trim(QString::fromUtf8(line.mid(line.indexOf('=') + 1)));
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    const Found f = find(section, key);
    if (f.key >= 0) {
        // Keeps the key as it was spelt.
        QByteArray& line = lines_[f.key];
        // Everything after the first '=' is replaced, including any blanks: "Key = old" becomes
        // "Key =new".
        line = line.left(line.indexOf('=') + 1) + value.toUtf8();
        return;
    }
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
    if (f.section >= 0) {
        // After the section's last non-blank line.
        qsizetype at = f.end;
        while (at > f.section + 1 && lines_.at(at - 1).trimmed().isEmpty()) --at;
        lines_.insert(at, entry);
        return;
    }
    // A blank line separates the new section from earlier content, unless the last line is already
    // blank.
    if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty()) lines_ << QByteArray();
    lines_ << '[' + section.toUtf8() + ']' << entry;
    // Set so the added last line ends with a line break when saved.
    finalNewline_ = true;
}

void IniFile::save(const QString& path) const {
    QByteArray data;
    if (bom_) data += kBom;
    data += lines_.join(eol_);
    // An empty list gets no line end; only the mark is written, when there is one.
    if (finalNewline_ && !lines_.isEmpty()) data += eol_;

    QString error;
    // In place is written: the next read finds it, even where the folder
    // would not sync after the rename.
    if (!Replaced(WriteWholeFile(path, data, &error))) throw IniError("cannot write " + path.toStdString() + ": " + error.toStdString());
}

}  // namespace qv
