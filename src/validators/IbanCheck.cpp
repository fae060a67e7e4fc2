#include "validators/IbanCheck.h"

#include <QStringView>
#include <algorithm>
#include <cstdint>

namespace qv {

namespace {

constexpr std::uint64_t kModulus = 97;
// Reduce before the running value could pass 2^64: at most 16 more digits.
constexpr std::uint64_t kReduceAbove = 99'999'999'999'999ULL;

bool isLetter(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
QChar upperAscii(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c; }
// A = 10, ..., Z = 35.
int letterNumber(QChar c) { return c.unicode() - u'A' + 10; }

bool startsWithLabel(QStringView s) {
    const QStringView label = u"IBAN";
    if (s.size() < label.size()) return false;
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (upperAscii(s[i]) != label[i]) return false;
    }
    return true;
}

// Running mod 97 remainder of a digit string fed one number at a time. Reading
// the digits this way gives the nine-digit pieces' result exactly, and never
// reads a sign, a blank or past the end.
class Remainder {
public:
    void add(int value, std::uint64_t scale) {
        value_ = value_ * scale + static_cast<std::uint64_t>(value);
        if (value_ > kReduceAbove) value_ %= kModulus;
    }
    int result() const { return static_cast<int>(value_ % kModulus); }

private:
    std::uint64_t value_ = 0;
};

}  // namespace

QString ChangeAlpha(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        if (isLetter(c)) {
            const int n = letterNumber(c);
            out += QChar(u'0' + n / 10);
            out += QChar(u'0' + n % 10);
        } else {
            out += c;
        }
    }
    return out;
}

int CalculateDigits(const QString& text) {
    QStringView s(text);
    // Only a leading "IBAN" (in any case) is a label; elsewhere those letters
    // are account data.
    if (startsWithLabel(s)) s = s.sliced(4);
    if (s.isEmpty()) return 0;

    // Country code and check digits go to the end (a shorter text stays as it
    // is); the letters count as their two-digit numbers.
    const qsizetype head = std::min<qsizetype>(4, s.size());
    Remainder rest;
    for (qsizetype k = 0; k < s.size(); ++k) {
        const QChar c = upperAscii(s[(k + head) % s.size()]);
        if (isDigit(c)) {
            rest.add(c.unicode() - u'0', 10);
        } else if (isLetter(c)) {
            rest.add(letterNumber(c), 100);
        } else {
            return 0;
        }
    }
    return rest.result();
}

bool CheckIBAN(const QString& text) {
    if (!text.contains(QLatin1Char(' '))) return CalculateDigits(text) == 1;
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    return CalculateDigits(compact) == 1;
}

}  // namespace qv
