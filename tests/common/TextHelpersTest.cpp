/*
 * Checks the text, number and date helpers against fixed inputs. They cover trimming by code
 * point, dropping format characters and composing letters, ASCII-only case changes, cutting by
 * position, and a comma-decimal parser and formatter that ignore the default locale. They also
 * cover amount completion and reading day/month/year dates. Each byte reader must agree with its
 * text reader. The locale test changes the process-wide default locale and puts the saved one back
 * at its end.
 */
#include <QLocale>
#include <gtest/gtest.h>

#include "common/text/Dates.h"
#include "common/text/Numbers.h"
#include "common/text/Text.h"

using namespace qv;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TEST(TextHelpers, TrimRemovesOnlyCodesUpTo32) {
    // \x01 and \x1f are control codes at or below 32, so they go with the space, tab and line
    // ends; the blank between b and c is inside and stays.
    EXPECT_EQ(Trim(S(" \t\r\n\x01 ab c \x1f")), S("ab c"));
    EXPECT_EQ(Trim(S("\u00a0x\u00a0")), S("\u00a0x\u00a0"));  // NBSP is not a blank here
    EXPECT_EQ(Trim(S("   ")), QString());
}

// The field rules' trim: every kind of blank at either end, never inside, and
// nothing else (an accented letter or a symbol stays).
TEST(TextHelpers, TrimBlanksRemovesEveryKindOfBlankAtTheEnds) {
    // The literal is split after \x01 so the compiler does not read the following 'a' as part of
    // the hex escape; the NBSP between a and b is inside and survives.
    EXPECT_EQ(TrimBlanks(S("\u00a0\u2007\u202f\u3000\u200b\ufeff\u2028 \t\x01" "a\u00a0b\x1f\u00a0\u0085")), S("a\u00a0b"));
    EXPECT_EQ(TrimBlanks(S("\u00a0\ufeff")), QString());
    EXPECT_EQ(TrimBlanks(S("\u00e8\u20ac")), S("\u00e8\u20ac"));
}

// What a field keeps of a text that comes from elsewhere: no format
// character anywhere, the letters composed; blanks and every visible
// character stay.
TEST(TextHelpers, VisibleTextDropsFormatCharactersAndComposes) {
    // Bidi marks and embeddings, soft hyphen, isolates, word joiner, Mongolian vowel separator,
    // ZWJ, BOM and a tag character all go, leaving only the digits.
    EXPECT_EQ(VisibleText(S("\u200e\u202a1\u00ad2\u2066\u2060\u180e\u200d3\u202c\ufeff\U000E0041")), S("123"));
    // A combining accent composes onto the letter before it: i plus U+0300 becomes one ì, e plus
    // U+0301 one é.
    EXPECT_EQ(VisibleText(S("Forli\u0300 e\u0301")), S("Forl\u00ec \u00e9"));
    EXPECT_EQ(VisibleText(S(" \u00a0\u00e8\u20ac \U0001F600\x01")), S(" \u00a0\u00e8\u20ac \U0001F600\x01"));
}

TEST(TextHelpers, CaseChangesTouchAsciiLettersOnly) {
    // è and ß stay as they are, so ß is not turned into SS as a full Unicode upper case would.
    EXPECT_EQ(UpperAscii(S("abz èß ABC 1")), S("ABZ èß ABC 1"));
    EXPECT_EQ(LowerAscii(S("ABZ ÈÀ abc")), S("abz ÈÀ abc"));
    EXPECT_EQ(TrimUpper(S("  rm ")), S("RM"));
}

TEST(TextHelpers, CuttingAndDigitTests) {
    EXPECT_EQ(LeftStr(S("abc"), 5), S("abc"));
    EXPECT_EQ(LeftStr(S("abc"), 0), QString());
    EXPECT_EQ(RightStr(S("abc"), 5), S("abc"));
    EXPECT_EQ(RightStr(S("abcdef"), 2), S("ef"));
    const QString padded = S("05/03/2024          ");
    // MidStr counts from 1: in "05/03/2024" position 4 is the month's first digit, and position 7
    // the year's first.
    EXPECT_EQ(MidStr(padded, 4, 2), S("03"));
    EXPECT_EQ(MidStr(padded, 7, 4), S("2024"));
    // A start past the end of "abc" (length 3) yields nothing rather than failing.
    EXPECT_EQ(MidStr(S("abc"), 4, 2), QString());
    // An empty string counts as a number, since no character fails the test.
    EXPECT_TRUE(IsStrANumber(QString()));
    EXPECT_TRUE(IsStrANumber(S("0123456789")));
    EXPECT_FALSE(IsStrANumber(S(" 1")));
    EXPECT_FALSE(IsStrANumber(S("1,5")));
    EXPECT_FALSE(IsStrANumber(S("١")));  // Arabic-Indic one is not 0-9
}

TEST(Numbers, RounderHalvesGoUpAndWholesStay) {
    struct Case { double x; int n; double want; };
    // Ties go towards plus infinity: 2.5 becomes 3 but -2.5 becomes -2. A negative digit count
    // leaves 7 whole, and values too large for a fraction stay as given.
    const Case cases[] = {
        {2.5, 0, 3},      {0.125, 2, 0.13},   {12.34567, 4, 12.3457}, {1234.5, 0, 1235},
        {-2, 0, -2},      {-2.4, 0, -2},      {-2.5, 0, -2},          {-2.6, 0, -3},
        {7, -1, 7},       {1e17, 0, 1e17},    {-123456789012.0, 0, -123456789012.0},
        {9007199254740993.0, 0, 9007199254740993.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Rounder(c.x, c.n), c.want) << c.x << " to " << c.n;
    }
    // Rounder returns its result and leaves the caller's variable as it was.
    double x = 2.5;
    Rounder(x, 0);
    EXPECT_EQ(x, 2.5);
}

TEST(Numbers, StrictParser) {
    struct Case { const char* text; std::optional<double> want; };
    // Only an optional sign, digits and at most one comma, with spaces around, are accepted. A
    // point, exponent, inner blank, doubled sign, hex prefix or leading tab is refused, and empty
    // text or a lone comma gives no value.
    const Case cases[] = {
        {"12,50", 12.5}, {" -3 ", -3.0}, {"+4,", 4.0}, {",5", 0.5}, {"-,5", -0.5}, {"007", 7.0},
        {"", std::nullopt}, {",", std::nullopt}, {"1,2,3", std::nullopt}, {"1.5", std::nullopt},
        {"1e5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1 000", std::nullopt},
        {"--1", std::nullopt}, {"0x10", std::nullopt}, {"\t1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber(S(c.text)), c.want) << c.text;
        EXPECT_EQ(ParseNumberBytes(QByteArray(c.text)), c.want) << c.text << " as stored bytes";
    }
    // A stored byte outside ASCII is no digit, sign, comma or blank.
    EXPECT_EQ(ParseNumberBytes(QByteArray("12\xa0")), std::nullopt);
    // "\xb2" is closed before "1" so the hex escape stops at two digits.
    EXPECT_EQ(ParseNumberBytes(QByteArray("\xb2" "1")), std::nullopt);
}

// A stored date read from its bytes as ParseDate reads its text.
TEST(Dates, StoredBytesReadAsText) {
    for (const char* text : {"05/03/2024", "31/12/2024", "29/02/2024", "29/02/2023", "31/04/2024", "00/01/2024",
                             "01/13/2024", "01/01/0000", "5/3/2024", " 5/03/2024", "05/ 3/2024", "05-03-2024",
                             "05/03/24", "0a/03/2024", "05/03/2024/", "", "05/03/2\xb2" "24"}) {
        const QByteArray bytes(text);
        // Latin-1 maps each byte to one code point, so the text reader sees exactly the characters
        // the byte reader sees.
        EXPECT_EQ(ParseDateBytes(bytes), ParseDate(QString::fromLatin1(bytes))) << text;
    }
    // Pins one real result, so the agreement above cannot come from both readers failing alike.
    EXPECT_EQ(ParseDateBytes(QByteArray("05/03/2024")), QDate(2024, 3, 5));
}

TEST(Numbers, FormatHasNoExponentAndFifteenDigits) {
    struct Case { double x; const char* want; };
    // A comma is the decimal sign, there is no exponent even at 1e20, and at most fifteen
    // significant digits are kept: 0.1+0.2 prints 0,3 and 123456789012345678 prints
    // 123456789012346000; negative zero prints with no sign.
    const Case cases[] = {
        {12.5, "12,5"}, {12, "12"}, {0, "0"}, {-0.0, "0"}, {1e-5, "0,00001"}, {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"}, {0.1 + 0.2, "0,3"}, {-3.14159, "-3,14159"},
        {123456789012345678.0, "123456789012346000"}, {1.0 / 3.0, "0,333333333333333"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.x), S(c.want)) << c.want;
    }
}

// The six steps in order: the ",00" comes before the blank test.
TEST(Numbers, AmountCompletionFollowsItsSixSteps) {
    struct Case { const char* in; const char* want; };
    // Two blanks become "  ,00" rather than "0,00", because ",00" is added before the blank test.
    // Text with blanks around and a decimal part comes back untouched.
    const Case cases[] = {
        {"12", "12,00"}, {"12,5", "12,50"}, {"12,25", "12,25"}, {"0,00001", "0,00001"}, {"", "0,00"},
        {",", "0,00"},   {",5", "0,50"},    {"5,", "5,00"},     {"-0,5", "-0,50"},      {"  ", "  ,00"},
        {" 7,5 ", " 7,5 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompleteAmount(S(c.in)), S(c.want)) << '"' << c.in << '"';
    }
}

TEST(Dates, IsDateAcceptsOnlyRealFullDates) {
    struct Case { const char* text; bool want; };
    // A one-digit day or month and blanks around the fields are accepted. A sign, a two-digit
    // year, year 0000, month 13 or trailing text is refused.
    const Case cases[] = {
        {"29/02/2024", true}, {"29/02/2023", false}, {"31/04/2024", false}, {"00/01/2024", false},
        {"", false}, {"5/3/2024", true}, {" 05 / 03 / 2024 ", true}, {"05/03/24", false},
        {"05/03", false}, {"01/01/0000", false}, {"05.03.2024", false}, {"05/13/2024", false},
        {"05/03/2024x", false}, {"+5/03/2024", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsDate(S(c.text)), c.want) << c.text;
    }
    EXPECT_EQ(FormatDate(QDate(2024, 3, 5)), S("05/03/2024"));
}

TEST(TextHelpers, ForeignLocaleChangesNoNumberOrDate) {
    // A system whose locale writes "1.234,5" and dates with points.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ParseNumber(S("12,50")), 12.5);
    // In this locale the point groups thousands, yet the parser still refuses it.
    EXPECT_EQ(ParseNumber(S("1.234")), std::nullopt);
    EXPECT_EQ(FormatNumber(12.5), S("12,5"));
    EXPECT_EQ(FormatNumber(1234567.25), S("1234567,25"));
    EXPECT_TRUE(IsDate(S("05/03/2024")));
    EXPECT_FALSE(IsDate(S("05.03.2024")));
    EXPECT_EQ(FormatDate(QDate(2024, 3, 5)), S("05/03/2024"));
    // Restores the saved default so the tests after this one run under the locale they started
    // with.
    QLocale::setDefault(saved);
}
