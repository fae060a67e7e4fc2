// The product card's calculations as tables of field texts in and out.
#include <gtest/gtest.h>

#include "common/records/ProductRecord.h"
#include "products/PriceCalc.h"

namespace qv {

// Google Test finds these PrintTo overloads by argument-dependent lookup, so they must stay in the
// namespace of PriceTexts and ValueTexts. A failing case then shows its three field texts as
// price, VAT rate and gross.
void PrintTo(const PriceTexts& t, std::ostream* os) {
    *os << '{' << t.prezzo.toStdString() << " | " << t.percIva.toStdString() << " | " << t.prezzoConIva.toStdString() << '}';
}
// Same printer for ValueTexts, in the order cost, stock, value.
void PrintTo(const ValueTexts& t, std::ostream* os) {
    *os << '{' << t.costo.toStdString() << " | " << t.giacenza.toStdString() << " | " << t.valore.toStdString() << '}';
}

namespace {

// Turns a UTF-8 literal into a QString so that comma decimals and accented texts compare as the
// card holds them.
QString S(const char* s) { return QString::fromUtf8(s); }

// One row of a text-in, text-out table: want is std::nullopt where the calculation must refuse the
// input and change nothing.
struct PriceCase {
    PriceTexts in;
    std::optional<PriceTexts> want;
};

// CalcolaPrezzo rewrites only the third text: 10 at 22 gives 10 × 1,22 = 12,20. The price and rate
// come back as typed unless blank, where they become "0,00" and "0". A price of 0,0001 at 50 gives
// 0,00015, which rounds to 0,00. Any text with two commas or a stray letter refuses the whole row.
TEST(PriceCalc, Calcola) {
    const PriceCase cases[] = {
        {{S("10"), S("22"), S("0,00")}, PriceTexts{S("10"), S("22"), S("12,20")}},
        {{S("100"), S("0"), S("5")}, PriceTexts{S("100"), S("0"), S("100,00")}},
        // Through the 15-digit text "1,005": 1,00, not the raw double's 1,01.
        {{S("0,67"), S("50"), S("0,00")}, PriceTexts{S("0,67"), S("50"), S("1,00")}},
        {{S(" "), S(""), S("")}, PriceTexts{S("0,00"), S("0"), S("0,00")}},
        {{S("0,0001"), S("50"), S("0,00")}, PriceTexts{S("0,0001"), S("50"), S("0,00")}},
        {{S("999999999999999"), S("22"), S("0")}, PriceTexts{S("999999999999999"), S("22"), S("1220000000000000,00")}},
        {{S("-10"), S("22"), S("0")}, PriceTexts{S("-10"), S("22"), S("-12,20")}},
        {{S("1,2,3"), S("22"), S("0")}, std::nullopt},
        {{S("10"), S("2x"), S("0")}, std::nullopt},
        {{S("10"), S("22"), S("abc")}, std::nullopt},  // read though not used
    };
    // Each row is compared whole, all three texts, and the input is printed on failure so the row
    // can be found.
    for (const auto& c : cases) {
        EXPECT_EQ(CalcolaPrezzo(c.in), c.want) << ::testing::PrintToString(c.in);
    }
}

// ScorporaPrezzo goes backwards from the gross: 12,2 / 1,22 = 10,00, and 10,5 / 1,05 = 10,00. The
// gross stays as the user typed it, the rate "05" comes back as "5", and 99,999 at 0 gives 100,00
// once rounded.
TEST(PriceCalc, ScorporaKeepsTheTypedGross) {
    const PriceCase cases[] = {
        {{S("0,00"), S("22"), S("12,2")}, PriceTexts{S("10,00"), S("22"), S("12,2")}},
        {{S("x"), S("05"), S("10,5")}, PriceTexts{S("10,00"), S("5"), S("10,5")}},  // the price is not read
        {{S(""), S(""), S("")}, PriceTexts{S("0,00"), S("0"), S("0,00")}},
        {{S("1"), S("0"), S("99,999")}, PriceTexts{S("100,00"), S("0"), S("99,999")}},
        {{S("1"), S("22"), S("1,2,2")}, std::nullopt},
        {{S("1"), S("a"), S("12")}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScorporaPrezzo(c.in), c.want) << ::testing::PrintToString(c.in);
    }
}

// CalcolaValore is cost × stock rounded to cents: 2,5 × 3 = 7,50. A negative stock gives a
// negative value (1,5 × −3 = −4,50), and a blank stock comes back as "0".
TEST(PriceCalc, CalcolaValore) {
    struct Case {
        ValueTexts in;
        std::optional<ValueTexts> want;
    };
    const Case cases[] = {
        {{S("2,5"), S("3"), S("0,00")}, ValueTexts{S("2,5"), S("3"), S("7,50")}},
        {{S(""), S(" "), S("")}, ValueTexts{S("0,00"), S("0"), S("0,00")}},
        {{S("1,5"), S("-3"), S("x")}, ValueTexts{S("1,5"), S("-3"), S("-4,50")}},  // the old value is not read
        {{S("0,335"), S("3"), S("0")}, ValueTexts{S("0,335"), S("3"), S("1,00")}},  // "1,005"
        {{S("1,2,3"), S("3"), S("0")}, std::nullopt},
        {{S("2"), S("7x"), S("0")}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcolaValore(c.in), c.want) << ::testing::PrintToString(c.in);
    }
}

// Amounts are rounded from their 15-digit text, in long double, so neither
// the double's own error nor a 64-bit integer limit shows.
TEST(PriceCalc, AmountTextRoundsTheFifteenDigitText) {
    // Each value is fed as a double and the expected amount text is pinned exactly, so any change
    // of rounding or precision shows here.
    struct Case { double value; const char* want; };
    const Case cases[] = {
        {0.67 * 1.5, "1,00"},  {2.675, "2,67"}, {1.0 / 3.0, "0,33"}, {0.005, "0,01"},
        {123456789012.345, "123456789012,35"},  {1e17, "100000000000000000,00"}, {-2.5, "-2,50"},
        {0.00005, "0,00"},     {0, "0,00"},     {-0.0, "0,00"},
    };
    // Zero and negative zero, and 0,00005 rounded away, all print "0,00" with no minus sign.
    for (const auto& c : cases) {
        EXPECT_EQ(AmountText(c.value), S(c.want)) << c.want;
    }
}

// StockTotal adds the quantity to the stock, or subtracts it when subtract is true, and keeps
// every decimal. So 0,00015 − 0,0001 prints as 0,00005, not in exponent form. A blank stock counts
// as zero, and a stock written with an exponent is refused.
TEST(PriceCalc, StockTotalIsNotRoundedAndNeverAnExponent) {
    struct Case { const char* stock; const char* quantity; bool subtract; std::optional<QString> want; };
    const Case cases[] = {
        {"10", "3", true, S("7")},    {"2", "5", true, S("-3")},     {"10", "3", false, S("13")},
        {"", "4", false, S("4")},     {"7,5", "0", true, S("7,5")},  {"0,00015", "0,0001", true, S("0,00005")},
        {"1e3", "1", true, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StockTotal(S(c.stock), S(c.quantity), c.subtract), c.want) << c.stock << " " << c.quantity;
    }
}

// A save's steps in their order: defaults, whole stock and threshold (not
// the VAT), then the price with VAT and the value from the rounded stock.
TEST(PriceCalc, SaveNormalisesInOrderOrRefusesNamingTheStep) {
    using namespace product;
    // Builds the seven texts into ProductNumbers in the order the arguments are given.
    const auto texts = [](const char* g, const char* s, const char* iva, const char* c, const char* v, const char* p,
                          const char* pi) { return ProductNumbers{S(g), S(s), S(iva), S(c), S(v), S(p), S(pi)}; };
    // On a refusal, refusal names the failing step and badField the field to point at. When the
    // save goes through, they stay std::nullopt and −1.
    struct Case {
        ProductNumbers in;
        std::optional<ProductNumbers> want;
        std::optional<SaveRefusal> refusal = std::nullopt;
        int badField = -1;
    };
    // Row two traced: stock 7,5 becomes 8 and threshold 2,4 becomes 2, the rate "05" is kept, the
    // value is 2 × 8 = 16,00 and the price with VAT is 10 × 1,05 = 10,50. Rows with several bad
    // fields are refused at the earliest step, the stock.
    const Case cases[] = {
        {texts("", "", "", "", "", "", ""), texts("0", "0", "0", "0,00", "0,00", "0,00", "0,00")},
        {texts("7,5", "2,4", "05", "2", "9", "10", "99"), texts("8", "2", "05", "2", "16,00", "10", "10,50")},
        {texts("-3", "0", "22", "1,5", "0", "0,00", "12,2"), texts("-3", "0", "22", "1,5", "-4,50", "0,00", "0,00")},
        {texts("x", "0", "22", "1", "0", "1", "0"), std::nullopt, SaveRefusal::Stock, Giacenza},
        {texts("1", "1 2", "22", "1", "0", "1", "0"), std::nullopt, SaveRefusal::Stock, Sottoscorta},
        {texts("1", "1", "22", "1", "0", "1,2,3", "0"), std::nullopt, SaveRefusal::Price, Prezzo},
        {texts("1", "1", "22", "1", "0", "1", "1,,2"), std::nullopt, SaveRefusal::Price, Prezzo_con_Iva},
        {texts("1", "1", "22", "1,2,3", "0", "1", "0"), std::nullopt, SaveRefusal::Value, Costo},
        {texts("x", "1", "22", "1,2,3", "0", "1,2", "x"), std::nullopt, SaveRefusal::Stock, Giacenza},
        // A stock summed past the field's 15 characters is refused, not cut.
        {texts("1000000000000000", "0", "22", "0", "0", "1", "0"), std::nullopt, SaveRefusal::Stock, Giacenza},
        {texts("0", "-100000000000000", "22", "0", "0", "1", "0"), std::nullopt, SaveRefusal::Stock, Sottoscorta},
        {texts("999999999999999", "0", "22", "0", "0", "1", "0"), texts("999999999999999", "0", "22", "0", "0,00", "1", "1,22")},
    };
    // Refusal and field are checked on every row. The texts are checked only where the row expects
    // success.
    for (const auto& c : cases) {
        const SaveNumbers out = PrepareProductNumbers(c.in);
        EXPECT_EQ(out.refusal, c.refusal) << c.in.giacenza.toStdString();
        EXPECT_EQ(out.badField, c.badField);
        if (c.want) {
            EXPECT_EQ(out.texts, *c.want) << c.in.giacenza.toStdString();
        }
    }
}

}  // namespace
}  // namespace qv
