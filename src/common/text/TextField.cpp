/*
 * Writes and reads the length-prefixed Windows-1252 text fields of record files. Stores trim,
 * compose and encode before cutting to the width and zeroing the rest; loads go through the inline
 * TextFieldBytes, so text comes back clamped and trimmed.
 */
#include "common/text/TextField.h"

#include <algorithm>
#include <cstring>

#include "common/text/Text.h"
#include "common/text/Win1252.h"

namespace qv {

void StoreTextField(char* field, int width, const QString& text) {
    // Composed first: a letter typed or set decomposed is one Windows-1252 byte.
    const QByteArray bytes = EncodeWin1252(Trim(text).normalized(QString::NormalizationForm_C));
    // The cut is in bytes after encoding: a 40-byte text written into width 30 stores length 30.
    const int length = static_cast<int>(std::min<qsizetype>(bytes.size(), width));
    std::memset(field, 0, static_cast<size_t>(width) + 1);
    field[0] = static_cast<char>(length);
    std::memcpy(field + 1, bytes.constData(), static_cast<size_t>(length));
}

QString LoadTextField(const char* field, int width) {
    const QByteArrayView text = TextFieldBytes(field, width);
    return DecodeWin1252(text.data(), text.size());
}

QByteArray LoadTextBytes(const char* field, int width) { return TextFieldBytes(field, width).toByteArray(); }

void StoreFlagField(char* field, int width, bool checked) {
    StoreTextField(field, width, checked ? kFlagYes : kFlagNo);
}

bool LoadFlagField(const char* field, int width) {
    const QByteArrayView text = TextFieldBytes(field, width);
    // Compares raw bytes, "S" then 0xEC, the Windows-1252 "ì" that kFlagYes encodes to.
    return text.size() == 2 && text[0] == 'S' && static_cast<unsigned char>(text[1]) == 0xEC;
}

}  // namespace qv
