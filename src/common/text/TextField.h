#pragma once
// Text fields of the record files: one length byte L, then `width` bytes of
// which the first L are Windows-1252 text. Readers clamp L to the width, so a
// damaged or foreign file never reads past a field; writers zero the unused
// bytes, so an old or another customer's text never stays on disk.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>

namespace qv {

// Trimmed (code 32 and below at both ends), composed (NFC), converted to
// Windows-1252 ("?" for what it lacks), cut to the width; the rest of the
// field is zeroed. `field` points at the length byte and spans width + 1
// bytes.
void StoreTextField(char* field, int width, const QString& text);
// The field's text decoded and trimmed.
QString LoadTextField(const char* field, int width);
// The stored bytes of the text, clamped and trimmed, without decoding: what
// searches compare against.
QByteArray LoadTextBytes(const char* field, int width);
// The same bytes in place, valid while the record is. Inline: a fill over a
// million records takes a dozen fields of each.
inline QByteArrayView TextFieldBytes(const char* field, int width) {
    // The length byte clamped to the width; then bytes 0..32 (in
    // Windows-1252 exactly the characters of code 32 and below) trimmed.
    const int length = std::min(static_cast<int>(static_cast<unsigned char>(field[0])), width);
    const char* begin = field + 1;
    const char* end = begin + length;
    while (begin < end && static_cast<unsigned char>(*begin) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(end[-1]) <= 32) --end;
    return QByteArrayView(begin, end - begin);
}

// Yes/no flags: "Sì" (02 53 EC) for true, "No" (02 4E 6F) for false.
inline const QString kFlagYes = QStringLiteral("S\u00ec");
inline const QString kFlagNo = QStringLiteral("No");
void StoreFlagField(char* field, int width, bool checked);
// True only for exactly "Sì": an empty flag, a zero-filled record or any other
// text reads as unchecked.
bool LoadFlagField(const char* field, int width);

}  // namespace qv
