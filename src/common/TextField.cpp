/*
 * Reads and writes length-prefixed text fields and yes/no flags in raw record bytes. Every loader
 * goes through trimmedBytes, so all of them see the same clamped, trimmed bytes and differ only in
 * whether they decode, copy or view them in place.
 */
#include "common/TextField.h"

#include <algorithm>
#include <cstring>

#include "common/Text.h"
#include "common/Win1252.h"

namespace qv {

namespace {
// The text bytes of a field after clamping its length byte, trimmed of bytes
// 0..32 (in Windows-1252 exactly the characters of code 32 and below).
std::pair<const char*, int> trimmedBytes(const char* field, int width) {
    int length = std::min(static_cast<int>(static_cast<unsigned char>(field[0])), width);
    const char* begin = field + 1;
    const char* end = begin + length;
    while (begin < end && static_cast<unsigned char>(*begin) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(end[-1]) <= 32) --end;
    return {begin, static_cast<int>(end - begin)};
}
}  // namespace

void StoreTextField(char* field, int width, const QString& text) {
    const QByteArray bytes = EncodeWin1252(Trim(text));
    const int length = static_cast<int>(std::min<qsizetype>(bytes.size(), width));
    // Zeroes the length byte and all width bytes before writing, so a shorter text leaves none of
    // the old bytes behind.
    std::memset(field, 0, static_cast<size_t>(width) + 1);
    field[0] = static_cast<char>(length);
    std::memcpy(field + 1, bytes.constData(), static_cast<size_t>(length));
}

QString LoadTextField(const char* field, int width) {
    const auto [data, size] = trimmedBytes(field, width);
    return DecodeWin1252(data, size);
}

QByteArray LoadTextBytes(const char* field, int width) {
    const auto [data, size] = trimmedBytes(field, width);
    return QByteArray(data, size);
}

QByteArrayView TextFieldBytes(const char* field, int width) {
    const auto [data, size] = trimmedBytes(field, width);
    return QByteArrayView(data, size);
}

void StoreFlagField(char* field, int width, bool checked) {
    StoreTextField(field, width, checked ? kFlagYes : kFlagNo);
}

bool LoadFlagField(const char* field, int width) {
    const auto [data, size] = trimmedBytes(field, width);
    // Compares raw bytes, 'S' followed by 0xEC, so no decoding is needed; any surrounding blanks
    // have already been trimmed.
    return size == 2 && data[0] == 'S' && static_cast<unsigned char>(data[1]) == 0xEC;
}

}  // namespace qv
