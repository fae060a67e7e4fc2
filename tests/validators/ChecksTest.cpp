// The pure checks against published examples, boundary lengths and the inputs
// that once gave wrong verdicts.
#include <gtest/gtest.h>

#include <QString>

#include "validators/CartaCheck.h"
#include "validators/CodFiscCheck.h"
#include "validators/IbanCheck.h"
#include "validators/PartitaIVACheck.h"

namespace qv {
namespace {

template <typename T>
struct Case {
    const char16_t* text;
    T expected;
};

TEST(CheckCF, VerdictTable) {
    const Case<bool> cases[] = {
        {u"RSSMRA85T10A562S", true},   // published example
        {u"MRTMTT25D09F205Z", true},
        {u"ABCDEF12G34H567S", true},   // sum 96, letter S
        {u"ABCDEF12G34H567T", false},
        {u"ABCDEF12G34H5675", false},  // a digit is never a check letter
        {u"RSSMRA85T10A562s", false},  // the comparison is exact: callers upper-case
        {u"rssmra85t10a562S", false},  // lower case has no value in the tables
        {u"RSSMRA85T10X999Q", true},   // impossible municipality, right letter
        // ":" to "@" are worth 0 in both tables: in an even position as much
        // as "0", in an odd one less ("0" is worth 1 there).
        {u"A:A:A:A:A:A:A:AI", true},
        {u"A0A0A0A0A0A0A0AI", true},
        {u"RSSMRA85T1@A562R", true},
        // Characters outside "0".."Z" among the first fifteen: wrong, never a
        // read outside the tables.
        {u"RSSMRA85 10A562S", false},
        {u"RSSMRA85[10A562S", false},
        {u"RSSMRÀ85T10A562S", false},
        {u"/SSMRA85T10A562S", false},
        // Only the exact length is checked; other lengths are wrong, not errors.
        {u"", false},
        {u"RSSMRA85T10A562", false},
        {u"RSSMRA85T10A562SS", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(CheckCF(QString::fromUtf16(c.text)), c.expected);
    }
}

TEST(CheckPIVA, VerdictTable) {
    const Case<bool> cases[] = {
        {u"12345670017", true},
        {u"00743110157", true},
        {u"12345670009", true},   // check value 0
        {u"12345670018", false},  // wrong last digit
        {u"1234567001", false},   // ten digits
        {u"123456700170", false}, // twelve digits
        {u"", false},
        {u"1234567001A", false},
        {u" 2345670017", false},
        {u"-2345670017", false},
        {u"abcdefghijk", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(CheckPIVA(QString::fromUtf16(c.text)), c.expected);
    }
}

TEST(CheckPIVA, OfficeFromDigitsEightToTen) {
    const Case<const char16_t*> cases[] = {
        {u"12345670017", u"Torino"},
        {u"12345670405", u"Forlì"},
        {u"12345670660", u"Aquila"},
        {u"12345670965", u"Monza (Milano 2)"},
        {u"12345671023", u"Napoli 2"},
        {u"12345671205", u"Bologna 2"},  // 120 repeats 101
        {u"12345671213", u"Napoli 2"},   // 121 repeats 102
        {u"12345670009", u""},           // 000: no office
        {u"12345671031", u""},           // 103 to 119: none
        {u"12345671190", u""},
        {u"12345671220", u""},
        {u"1234567", u""},               // no digits 8 to 10
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(VatOfficeName(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected));
    }
}

TEST(Vc, ResultTable) {
    const Case<int> cases[] = {
        // Published test numbers of each brand.
        {u"4111111111111111", 2},
        {u"5555555555554444", 3},
        {u"6011111111111117", 4},
        {u"378282246310005", 1},
        {u"30569309025904", 1},
        {u"3530111333300000", 1},
        {u"1111111111111112", 0},  // Luhn fails
        {u"4111111111111112", 0},
        // The doubling starts at the digit left of the check digit.
        {u"42", 2},
        {u"24", 0},
        // Luhn-valid, first digit gives no brand.
        {u"0000000000000000", -2},
        {u"1111111111111117", -1},
        {u"2111111111111115", 0},
        {u"7111111111111114", 5},
        {u"8111111111111112", 6},
        {u"9111111111111110", 7},
        {u"0", -2},
        {u"4", 0},
        // Only digits count: blanks and dashes are skipped.
        {u"3400 000000 00009", 1},
        {u"4111-1111-1111-1111", 2},
        {u"", 0},
        {u"abc-/ ", 0},
        // Only the first 20 characters count.
        {u"41111111111111111115", 2},
        {u"411111111111111111153", 2},
        {u"4111111111111111111 5", 0},
        // Characters, not bytes: an accented letter or an emoji is one.
        {u"è4111111111111111110", 2},
        {u"è41111111111111111103", 2},
        {u"\U0001F600" "41111111111111111103", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(Vc(QString::fromUtf16(c.text)), c.expected);
    }
}

TEST(CardBrand, FromResultAndPrefix) {
    struct BrandCase {
        int result;
        const char16_t* text;
        const char16_t* brand;
    };
    const BrandCase cases[] = {
        {2, u"4111111111111111", u"Visa"},
        {3, u"5555555555554444", u"MasterCard"},
        {4, u"6011111111111117", u"Discover"},
        {1, u"30569309025904", u"Diner's Club / Carte Blanche"},
        {1, u"36000000000008", u"Diner's Club / Carte Blanche"},
        {1, u"38520000023237", u"Diner's Club / Carte Blanche"},
        {1, u"340000000000009", u"American Express"},
        {1, u"378282246310005", u"American Express"},
        {1, u"31111111111116", u"JCB"},
        {1, u"3311111111116", u"JCB"},
        {1, u"3530111333300000", u"JCB"},
        // Numbers starting with 3 outside the list have no brand.
        {1, u"3200000000000002", u""},
        {1, u"3900000000000005", u""},
        {1, u"3 40000000000009", u""},
        {0, u"4111111111111112", u""},
        {-2, u"0000000000000000", u""},
        {5, u"7111111111111114", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(CardBrand(c.result, QString::fromUtf16(c.text)), QString::fromUtf16(c.brand));
    }
}

TEST(CheckIBAN, VerdictTable) {
    const Case<bool> cases[] = {
        {u"IT60X0542811101000000123456", true},  // published Italian example
        {u"IT60X0542811101000000123457", false},
        {u"it60x0542811101000000123456", true},  // upper-cased first
        {u"FR1420041010050500013M02606", true},  // foreign, 27 characters
        {u"MC5811222000010123456789030", true},
        {u"DE89370400440532013000", true},       // any length: the dialog tests it
        {u"IT60 X054 2811 1010 0000 0123 456", true},
        {u"IBANIT60X0542811101000000123456", true},  // a leading label is dropped
        {u"IBAN IT60X0542811101000000123456", true},
        {u"ibanit60x0542811101000000123456", true},
        // "IBAN" elsewhere is data: removing it from the middle once turned a
        // wrong text into a valid one.
        {u"IT60X05428IBAN11101000000123456", false},
        {u"IT60X0542811101000000123456IBAN", false},
        // Punctuation, signs and accented letters are wrong, never a negative
        // remainder read as something else.
        {u"IT60X0542811101000000-23456", false},
        {u"-T60X0542811101000000123456", false},
        {u"IT60X0542811101000000+23456", false},
        {u"IT60X05428111010000001234.6", false},
        {u"IT60X0542811101000000123À56", false},
        {u"", false},
        {u"IT6", false},
        {u"IBAN", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(CheckIBAN(QString::fromUtf16(c.text)), c.expected);
    }
}

TEST(CalculateDigits, RemainderOrZero) {
    EXPECT_EQ(CalculateDigits(QStringLiteral("IT60X0542811101000000123456")), 1);
    // With check digits 00 the remainder is 98 minus the right check digits (60).
    EXPECT_EQ(CalculateDigits(QStringLiteral("IT00X0542811101000000123456")), 38);
    EXPECT_EQ(CalculateDigits(QStringLiteral("IT60 X0542811101000000123456")), 0);  // blanks are removed by CheckIBAN only
    EXPECT_EQ(CalculateDigits(QStringLiteral("IT60X0542811101000000-23456")), 0);
    EXPECT_EQ(CalculateDigits(QString()), 0);
    // Shorter than four characters: nothing to move, nothing read past the end.
    EXPECT_EQ(CalculateDigits(QStringLiteral("A")), 10);
    EXPECT_EQ(CalculateDigits(QStringLiteral("99")), 2);
}

TEST(ChangeAlpha, LettersBecomeTwoDigits) {
    EXPECT_EQ(ChangeAlpha(QStringLiteral("AZ09")), QStringLiteral("103509"));
    EXPECT_EQ(ChangeAlpha(QStringLiteral("IT60X")), QStringLiteral("18296033"));
    EXPECT_EQ(ChangeAlpha(QStringLiteral("a-è ")), QStringLiteral("a-è "));
}

}  // namespace
}  // namespace qv
