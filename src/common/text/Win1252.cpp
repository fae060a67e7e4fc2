/*
 * Encodes and decodes Windows-1252 with a 32-entry table for bytes 80..9F; every other byte equals
 * its code point. byteFor is the shared reverse lookup for encoding, single-unit queries and
 * IsWin1252.
 */
#include "common/text/Win1252.h"

#include <array>

namespace qv {

namespace {

// Bytes 80..9F; the others map to the code point of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The byte for one UTF-16 code unit, or -1.
int byteFor(char16_t u) {
    // ASCII and A0..FF map straight through; units 80..9F fall to the table search, so U+0081
    // finds byte 81 while U+0080 gives -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i) {
        if (kHigh[static_cast<size_t>(i)] == u) return 0x80 + i;
    }
    return -1;
}

}  // namespace

int Win1252Byte(char16_t unit) { return byteFor(unit); }

QByteArray EncodeWin1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = p[i];
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            // The pair is consumed whole, so one character outside the BMP becomes exactly one
            // "?".
            ++i;  // one "?" for the whole character
            out.append('?');
            continue;
        }
        const int b = byteFor(u);
        out.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

QString DecodeWin1252(const char* data, qsizetype size) {
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        // Only 80..9F go through the table, so byte 80 becomes U+20AC; all others widen unchanged,
        // and the output has exactly size characters.
        dst[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

QString DecodeWin1252(const QByteArray& bytes) { return DecodeWin1252(bytes.constData(), bytes.size()); }

bool IsWin1252(const QString& text) {
    for (QChar c : text) {
        // Checked per UTF-16 unit: neither half of a surrogate pair has a byte, so any emoji makes
        // this false.
        if (byteFor(c.unicode()) < 0) return false;
    }
    return true;
}

}  // namespace qv
