/*
 * Implements the password-store cipher. Encripta XORs the low byte of each character with the high
 * byte of a 16-bit running key and writes the result as two upper-case hex digits. Desencripta
 * reads each pair and XORs it with the same key sequence. Both advance the key from the enciphered
 * byte, so both sides step through identical keys.
 */
#include "shell/Crypt.h"

namespace qv {

namespace {

// The next key depends on the enciphered byte c, not the plain one, which lets Desencripta advance
// before it knows the plain byte.
std::uint16_t nextKey(std::uint16_t key, std::uint8_t c) {
    // Computed in 32 bits (unsigned wrap-around is defined) and cut to 16.
    const std::uint32_t sum = static_cast<std::uint32_t>(c) + key;
    return static_cast<std::uint16_t>(sum * TCrypt::kMultiplier + TCrypt::kAddend);
}

int hexValue(QChar ch) {
    const char16_t u = ch.unicode();
    // Accepts either letter case: 'B' and 'b' give 11, while 'g' gives -1.
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

}  // namespace

QString TCrypt::Encripta(const QString& text) {
    static const char digits[] = "0123456789ABCDEF";
    // A 300-character text processes only 300 mod 256 = 44 characters and yields 88 digits.
    const int count = static_cast<int>(text.size() % 256);
    QString out;
    out.reserve(count * 2);
    std::uint16_t key = kInitialKey;
    for (int i = 0; i < count; ++i) {
        const auto b = static_cast<std::uint8_t>(text.at(i).unicode() & 0xFF);
        const auto c = static_cast<std::uint8_t>(b ^ (key >> 8));
        out += QLatin1Char(digits[c >> 4]);
        out += QLatin1Char(digits[c & 0x0F]);
        key = nextKey(key, c);
    }
    return out;
}

QString TCrypt::Desencripta(const QString& hex) {
    // Nine digits give 9 / 2 = 4 pairs; the ninth digit is never read.
    const int count = static_cast<int>((hex.size() / 2) % 256);
    QString out;
    out.reserve(count);
    std::uint16_t key = kInitialKey;
    for (int i = 0; i < count; ++i) {
        const int high = hexValue(hex.at(2 * i));
        const int low = hexValue(hex.at(2 * i + 1));
        if (high < 0 || low < 0) throw CryptError("stored value is not hexadecimal");
        const auto c = static_cast<std::uint8_t>(high * 16 + low);
        // Each decoded character has a code from 0 to 255.
        out += QChar(static_cast<char16_t>(c ^ (key >> 8)));
        key = nextKey(key, c);
    }
    return out;
}

}  // namespace qv
