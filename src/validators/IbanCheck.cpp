#include "validators/IbanCheck.h"

#include "common/Text.h"

namespace qv {

namespace {
constexpr int kModulus = 97;
}  // namespace

QString ChangeAlpha(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            const int n = c.unicode() - u'A' + 10;
            out += QChar(u'0' + n / 10);
            out += QChar(u'0' + n % 10);
        } else {
            out += c;
        }
    }
    return out;
}

int CalculateDigits(const QString& text) {
    QString s = UpperAscii(text);
    // Only a leading "IBAN" is a label; elsewhere those letters are account data.
    if (s.startsWith(u"IBAN")) s.remove(0, 4);
    // Country code and check digits go to the end (a shorter text stays as it is).
    const qsizetype head = qMin<qsizetype>(4, s.size());
    const QString digits = ChangeAlpha(s.mid(head) + s.left(head));
    if (digits.isEmpty()) return 0;

    // Digit by digit gives the same remainder as the nine-digit pieces, with
    // no piece ever read past the end or as a signed number.
    int rest = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return 0;
        rest = (rest * 10 + (c.unicode() - u'0')) % kModulus;
    }
    return rest;
}

bool CheckIBAN(const QString& text) {
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    return CalculateDigits(compact) == 1;
}

}  // namespace qv
