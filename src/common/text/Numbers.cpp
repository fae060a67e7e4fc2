/*
 * Parses and formats decimal-comma numbers without the locale. parseNumber checks the characters,
 * builds a plain string with a point and hands it to std::from_chars. FormatNumber rounds through
 * the scientific form of to_chars and lays the digits out again in plain notation. Rounder and
 * CompleteAmount round values and complete amount texts.
 */
#include "common/text/Numbers.h"

#include <charconv>
#include <cmath>
#include <string>

#include "common/text/Text.h"

namespace qv {

namespace {
// The rule over any text whose characters `at` gives as codes (a Windows-1252
// byte outside ASCII is never a digit, sign, comma or blank, as its character
// is not).
template <typename At>
std::optional<double> parseNumber(qsizetype n, At at) {
    std::string plain;
    qsizetype i = 0;
    // Only the space character counts as a blank, so a tab anywhere makes the text invalid.
    auto skipBlanks = [&] {
        while (i < n && at(i) == ' ') ++i;
    };
    skipBlanks();
    if (i < n && (at(i) == '+' || at(i) == '-')) {
        // A "+" is accepted but dropped; only "-" reaches the plain string.
        if (at(i) == '-') plain.push_back('-');
        ++i;
    }
    bool digits = false;
    bool comma = false;
    for (; i < n; ++i) {
        const auto c = at(i);
        if (c >= '0' && c <= '9') {
            plain.push_back(static_cast<char>(c));
            digits = true;
        } else if (c == ',' && !comma) {
            comma = true;
            plain.push_back('.');
        } else {
            break;
        }
    }
    skipBlanks();
    if (i != n || !digits) return std::nullopt;
    // A missing whole part gets a 0: ",5" becomes "0.5" and "-,5" becomes "-0.5".
    if (plain.front() == '.' || (plain.front() == '-' && plain.size() > 1 && plain[1] == '.')) {
        plain.insert(plain.front() == '-' ? 1 : 0, "0");
    }
    double value = 0;
    const char* first = plain.data();
    const char* last = plain.data() + plain.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    // A value too large for a double gives nothing.
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}
}  // namespace

std::optional<double> ParseNumber(const QString& text) {
    return parseNumber(text.size(), [&text](qsizetype i) { return text[i].unicode(); });
}

std::optional<double> ParseNumberBytes(QByteArrayView bytes) {
    return parseNumber(bytes.size(), [bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); });
}

QString FormatNumber(double value) {
    // NaN and infinities print "0"; -0 compares equal to 0 and also prints "0".
    if (!std::isfinite(value)) return QStringLiteral("0");
    if (value == 0) return QStringLiteral("0");
    // Round to 15 significant digits through the scientific form, then lay the
    // digits out in plain notation.
    char buf[64];
    // Fourteen digits after the point give 15 significant digits: 0.1 + 0.2 becomes
    // "3.00000000000000e-01", so the digits are "3" and the exponent is -1.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    bool negative = false;
    if (sci.front() == '-') {
        negative = true;
        sci.erase(0, 1);
    }
    const auto ePos = sci.find('e');
    const int exponent = std::stoi(sci.substr(ePos + 1));
    std::string digits;
    for (char c : sci.substr(0, ePos)) {
        if (c != '.') digits.push_back(c);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string intPart;
    std::string fracPart;
    // For 1234.5, digits "12345" and exponent 3 give pointAt 4, so "1234,5". For 0.05, exponent -2
    // gives pointAt -1, so "0,05". For 1200, digits "12" give "1200".
    const int pointAt = exponent + 1;  // digits before the decimal point
    if (pointAt <= 0) {
        intPart = "0";
        fracPart = std::string(static_cast<size_t>(-pointAt), '0') + digits;
    } else if (static_cast<size_t>(pointAt) >= digits.size()) {
        intPart = digits + std::string(static_cast<size_t>(pointAt) - digits.size(), '0');
    } else {
        intPart = digits.substr(0, static_cast<size_t>(pointAt));
        fracPart = digits.substr(static_cast<size_t>(pointAt));
    }
    while (!fracPart.empty() && fracPart.back() == '0') fracPart.pop_back();
    std::string out = negative ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) out += "," + fracPart;
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

double Rounder(const double& x, int n) {
    long double factor = 1.0L;
    // With n of 0 or less the factor stays 1.
    for (int i = 0; i < n; ++i) factor *= 10.0L;
    // Adding a half before the floor sends halves upward, also for negatives: Rounder(-1.5, 0) is
    // floor(-1.0), which is -1.
    const long double scaled = static_cast<long double>(x) * factor + 0.5L;
    return static_cast<double>(floorl(scaled) / factor);
}

QString CompleteAmount(const QString& text) {
    const QString zero = QStringLiteral("0,00");
    QString t = text;
    // "12" becomes "12,00", and "" becomes ",00", which the leading-comma step below turns into
    // "0,00".
    if (!t.contains(QLatin1Char(','))) t += QStringLiteral(",00");
    if (Trim(t).isEmpty()) t = zero;
    if (Trim(t) == QLatin1String(",")) t = zero;
    // ",5" becomes "0,5", and the last step then makes it "0,50".
    if (t.startsWith(QLatin1Char(','))) t = QStringLiteral("0") + Trim(t);
    if (t.endsWith(QLatin1Char(','))) t = Trim(t) + QStringLiteral("00");
    // Only the last two characters are looked at: "3,5" becomes "3,50" and "3,55" is left as it
    // is.
    if (t.size() >= 2 && t[t.size() - 2] == QLatin1Char(',') && t.back() >= QLatin1Char('0') && t.back() <= QLatin1Char('9')) t = Trim(t) + QLatin1Char('0');
    return t;
}

}  // namespace qv
