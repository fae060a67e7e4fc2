#include "validators/CodFiscCheck.h"

#include <array>

namespace qv {

namespace {

constexpr char16_t kFirst = u'0';
constexpr char16_t kLast = u'Z';
constexpr std::size_t kTableSize = kLast - kFirst + 1;  // 43: "0".."9", ":".."@", "A".."Z"

using Table = std::array<int, kTableSize>;

// The published conversion tables, indexed by character code from "0". The
// seven codes between "9" and "A" are worth 0 in both.
constexpr Table kOdd = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                  // 0-9 (worth the same as A-J)
    0, 0, 0, 0, 0, 0, 0,                                // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18,        // A-M
    20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23,    // N-Z
};

constexpr Table kEven = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,                       // 0-9
    0, 0, 0, 0, 0, 0, 0,                                // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,           // A-M
    13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, // N-Z
};

constexpr qsizetype kLength = 16;

}  // namespace

bool CheckCF(const QString& text) {
    if (text.size() != kLength) return false;
    int sum = 0;
    for (qsizetype i = 0; i < kLength - 1; ++i) {
        const char16_t c = text[i].unicode();
        if (c < kFirst || c > kLast) return false;
        // Position i + 1 is odd when i is even.
        sum += (i % 2 == 0 ? kOdd : kEven)[c - kFirst];
    }
    return text[kLength - 1].unicode() == u'A' + sum % 26;
}

}  // namespace qv
