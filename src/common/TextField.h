#pragma once
// Text fields of the record files: one length byte L, then `width` bytes of
// which the first L are Windows-1252 text. Readers clamp L to the width, so a
// damaged or foreign file never reads past a field; writers zero the unused
// bytes, so an old or another customer's text never stays on disk.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qv {

// Trimmed (code 32 and below at both ends), converted to Windows-1252 ("?" for
// what it lacks), cut to the width; the rest of the field is zeroed. `field`
// points at the length byte and spans width + 1 bytes.
void StoreTextField(char* field, int width, const QString& text);
// The field's text decoded and trimmed.
QString LoadTextField(const char* field, int width);
// The stored bytes of the text, clamped and trimmed, without decoding: what
// searches compare against.
QByteArray LoadTextBytes(const char* field, int width);
// The same bytes in place, valid while the record is.
QByteArrayView TextFieldBytes(const char* field, int width);

// Yes/no flags: "Sì" (02 53 EC) for true, "No" (02 4E 6F) for false.
inline const QString kFlagYes = QStringLiteral("S\u00ec");
inline const QString kFlagNo = QStringLiteral("No");
void StoreFlagField(char* field, int width, bool checked);
// True only for exactly "Sì": an empty flag, a zero-filled record or any other
// text reads as unchecked.
bool LoadFlagField(const char* field, int width);

}  // namespace qv
