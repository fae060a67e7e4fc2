#include "validators/CartaCheck.h"

#include "common/text/Text.h"

#include <array>

namespace qv {

namespace {
// Only the first twenty characters count; later digits are not checked.
constexpr int kCharactersLooked = 20;
}  // namespace

int Vc(const QString& text) {
    std::array<int, kCharactersLooked> digits{};
    int count = 0;
    int seen = 0;
    for (qsizetype i = 0; i < text.size() && seen < kCharactersLooked; ++i) {
        const QChar c = text[i];
        // A character outside the basic plane is one character, not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        ++seen;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits[count++] = c.unicode() - u'0';
    }
    if (count == 0) return 0;

    // Luhn: from the digit just left of the check digit, every second digit is
    // doubled (9 taken off a double of 10 or more).
    int sum = 0;
    bool doubled = true;
    for (int i = count - 2; i >= 0; --i, doubled = !doubled) {
        int d = digits[i];
        if (doubled) {
            d *= 2;
            if (d >= 10) d -= 9;
        }
        sum += d;
    }
    const int expected = (10 - sum % 10) % 10;
    return digits[count - 1] == expected ? digits[0] - 2 : 0;
}

QString CardBrand(int vcResult, const QString& trimmedText) {
    switch (vcResult) {
    case 1: {
        const QString prefix = LeftStr(trimmedText, 2);
        if (prefix == u"30" || prefix == u"36" || prefix == u"38") return QStringLiteral("Diner's Club / Carte Blanche");
        if (prefix == u"34" || prefix == u"37") return QStringLiteral("American Express");
        if (prefix == u"31" || prefix == u"33" || prefix == u"35") return QStringLiteral("JCB");
        return {};
    }
    case 2: return QStringLiteral("Visa");
    case 3: return QStringLiteral("MasterCard");
    case 4: return QStringLiteral("Discover");
    default: return {};
    }
}

}  // namespace qv
