/*
 * Pins the behaviour of TCrypt. Encripta turns each character into two hex digits and Desencripta
 * turns such digits back. Both keep only the low 8 bits of each character and the text's length
 * modulo 256. The tests cover round trips, one stored vector, truncation, a trailing odd digit and
 * the CryptError thrown on pairs that are not two hex digits.
 */
#include <QString>

#include <gtest/gtest.h>

#include "shell/Crypt.h"

namespace qv {
namespace {

// Builds every code in the closed range, in ascending order.
QString allCodes(char16_t from, char16_t to) {
    QString s;
    for (char16_t c = from; c <= to; ++c) s += QChar(c);
    return s;
}

TEST(Crypt, RoundTripsTextsBelow256CharactersOfCodesBelow256) {
    const QString texts[] = {QString(), QStringLiteral("A"), QStringLiteral("VORTICELAMPONE"),
                             QStringLiteral(" àèìòù ÿ \t"), allCodes(0, 127), allCodes(128, 255),
                             QString(255, QLatin1Char('z'))};
    for (const QString& text : texts) {
        const QString hex = TCrypt::Encripta(text);
        // Each character gives two hex digits, so an empty text gives an empty string.
        EXPECT_EQ(hex.size(), text.size() * 2);
        EXPECT_EQ(TCrypt::Desencripta(hex), text) << text.toStdString();
        EXPECT_EQ(TCrypt::Desencripta(hex.toLower()), text) << "lower-case digits";
    }
}

TEST(Crypt, PinnedVectorOfTheDefaultPassword) {
    // The installed store holds this value: changing a constant locks users out.
    EXPECT_EQ(TCrypt::Encripta(QStringLiteral("VORTICELAMPONE")), QStringLiteral("E30E4D7FB66EB76FDCBE5964D4E2"));
}

TEST(Crypt, KeepsOnlyTheLow8BitsAndLengthMod256) {
    // U+20AC (euro) counts as 0xAC.
    EXPECT_EQ(TCrypt::Encripta(QStringLiteral("a€")), TCrypt::Encripta(QStringLiteral("a") + QChar(0xAC)));
    EXPECT_EQ(TCrypt::Desencripta(TCrypt::Encripta(QStringLiteral("a€"))), QStringLiteral("a") + QChar(0xAC));
    // Length is kept modulo 256: 256 characters count as 0 and encrypt to nothing, while 257 count
    // as 1 and match a lone "x".
    EXPECT_EQ(TCrypt::Encripta(QString(256, QLatin1Char('x'))), QString());
    EXPECT_EQ(TCrypt::Encripta(QString(257, QLatin1Char('x'))), TCrypt::Encripta(QStringLiteral("x")));
    const QString pair = TCrypt::Encripta(QStringLiteral("x"));
    // 257 copies of one pair decode to a single character, by the same modulo rule.
    EXPECT_EQ(TCrypt::Desencripta(pair.repeated(257)), QStringLiteral("x"));
}

TEST(Crypt, IgnoresATrailingSingleDigit) {
    const QString hex = TCrypt::Encripta(QStringLiteral("ABC"));
    // A trailing odd digit is dropped unread, so even the non-hex Z passes.
    EXPECT_EQ(TCrypt::Desencripta(hex + QLatin1Char('F')), QStringLiteral("ABC"));
    EXPECT_EQ(TCrypt::Desencripta(hex + QLatin1Char('Z')), QStringLiteral("ABC"));
    EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("7")), QString());
}

TEST(Crypt, RefusesPairsThatAreNotTwoHexDigits) {
    const QString good = TCrypt::Encripta(QStringLiteral("AB"));
    // Each bad pair is refused both alone and after valid pairs. Signs, blanks, a 0x prefix and a
    // non-ASCII letter all fail.
    for (const char* bad : {"G0", "0g", " 1", "1 ", "+1", "-1", "0x", "\xC3\xA9" "0"}) {
        EXPECT_THROW(TCrypt::Desencripta(QString::fromUtf8(bad)), CryptError) << bad;
        EXPECT_THROW(TCrypt::Desencripta(good + QString::fromUtf8(bad)), CryptError) << bad;
    }
    EXPECT_THROW(TCrypt::Desencripta(QStringLiteral("E3") + QChar(0x0661) + QStringLiteral("0")), CryptError)
        << "Arabic-Indic digit";
}

}  // namespace
}  // namespace qv
