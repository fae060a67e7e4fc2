#pragma once
// The small cipher of the password store: each character becomes two
// upper-case hexadecimal digits, mixed with a 16-bit running key.
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace qv {

// A stored value that is not hexadecimal.
class CryptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TCrypt {
public:
    // The running key starts here for every call and moves by
    // key = (c + key) * multiplier + addend, kept to 16 bits.
    static constexpr std::uint16_t kInitialKey = 0xB5E1;
    static constexpr std::uint16_t kMultiplier = 0x3A7D;
    static constexpr std::uint16_t kAddend = 0x9C25;

    // Only the low 8 bits of each character count, and only the first
    // (length mod 256) characters are processed.
    static QString Encripta(const QString& text);
    // Reads (length div 2) mod 256 pairs; a trailing single digit is ignored.
    // Throws CryptError on a pair that is not two hexadecimal digits.
    static QString Desencripta(const QString& hex);
};

}  // namespace qv
