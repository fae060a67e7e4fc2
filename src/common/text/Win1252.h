#pragma once
// Windows-1252, the character set of the record files and the spreadsheet
// exports whatever the system's language. Our own table: Qt's encoder writes
// 0x1A for characters it lacks; we write "?" (one per character, an emoji
// included).
#include <QByteArray>
#include <QString>

namespace qv {

// One byte per character; "?" for characters outside Windows-1252.
QByteArray EncodeWin1252(const QString& text);
// Every byte decodes; the five bytes Windows-1252 leaves undefined (81, 8D, 8F,
// 90, 9D) decode to the control characters of the same code.
QString DecodeWin1252(const QByteArray& bytes);
QString DecodeWin1252(const char* data, qsizetype size);
// The Windows-1252 byte of one UTF-16 unit, or -1 when it has none.
int Win1252Byte(char16_t unit);
// True when every character of text has a Windows-1252 byte.
bool IsWin1252(const QString& text);

}  // namespace qv
