/*
 * Trims, case-folds and slices QStrings by the program's own rules. Both trims share one template
 * that walks inward with a blank predicate. VisibleText filters format characters by code point
 * before composing. The case and digit helpers compare against ASCII ranges only, so "è" passes
 * unchanged.
 */
#include "common/text/Text.h"

namespace qv {

namespace {
// Code 32 and below covers the space and every C0 control, tab and line breaks included.
bool isBlankOrControl(QChar c) { return c.unicode() <= 32; }

bool isAnyBlank(QChar c) {
    return isBlankOrControl(c) || c.isSpace() || c.unicode() == 0x200B || c.unicode() == 0xFEFF;
}

template <typename Blank>
QString trimmed(const QString& s, Blank blank) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && blank(s[begin])) ++begin;
    while (end > begin && blank(s[end - 1])) --end;
    return s.mid(begin, end - begin);
}
}  // namespace

QString Trim(const QString& s) { return trimmed(s, isBlankOrControl); }

QString TrimBlanks(const QString& s) { return trimmed(s, isAnyBlank); }

QString VisibleText(const QString& s) {
    QString out;
    out.reserve(s.size());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = s[i].unicode();
        // A surrogate pair is judged as one code point and kept or dropped whole.
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < n && s[i + 1].isLowSurrogate();
        if (pair) c = QChar::surrogateToUcs4(s[i].unicode(), s[i + 1].unicode());
        if (QChar::category(c) != QChar::Other_Format) {
            out += s[i];
            if (pair) out += s[i + 1];
        }
        if (pair) ++i;
    }
    return out.normalized(QString::NormalizationForm_C);
}

QString UpperAscii(const QString& s) {
    QString out = s;
    for (QChar& c : out) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    }
    return out;
}

QString LowerAscii(const QString& s) {
    QString out = s;
    for (QChar& c : out) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    }
    return out;
}

QString TrimUpper(const QString& s) { return UpperAscii(Trim(s)); }

QString LeftStr(const QString& s, std::uint16_t n) { return s.left(n); }

QString MidStr(const QString& s, std::uint16_t start, std::uint16_t count) {
    if (start == 0) start = 1;  // position 0 reads as the first character
    // For example, MidStr("abcdef", 3, 2) reads from index 2 and returns "cd"; a start past the
    // end returns empty.
    if (start > s.size()) return {};
    return s.mid(start - 1, count);
}

QString RightStr(const QString& s, std::uint16_t n) { return s.right(n); }

bool IsStrANumber(const QString& s) {
    // Any non-digit fails, a sign or comma included; the empty text passes because the loop never
    // runs.
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

}  // namespace qv
