// The rules the yearly registers share: the year check and file path, the
// month names, the head's date and time texts, and the imminence of a
// deadline.
#include <gtest/gtest.h>

#include "common/records/YearlyFile.h"
#include "common/records/YearlyHeadText.h"
#include "common/search/Deadlines.h"
#include "common/text/Months.h"
#include "common/ui/input/FieldRules.h"
#include "support/Fakes.h"

namespace qv {
namespace {

// A year is accepted only if, once trimmed, it is exactly four ASCII digits. "2024\t" passes
// because the tab is trimmed, while an inner blank, a sign, a comma or an exponent fails.
TEST(YearlyFile, YearMustBeExactlyFourAsciiDigitsOnceTrimmed) {
    struct Case {
        const char* year;
        bool accepted;
    };
    const Case cases[] = {
        {"2024", true},   {" 2024 ", true},  {"0000", true},   {"2024\t", true},
        {"", false},      {"    ", false},   {"202", false},   {"20245", false},
        {"2O24", false},  {"20 4", false},   {"-202", false},  {"+202", false},
        {"2,02", false},  {"abcd", false},   {"1e10", false},
    };
    for (const Case& c : cases) {
        // The quoted year in the failure output shows which row failed, blanks included.
        EXPECT_EQ(IsYearText(QString::fromUtf8(c.year)), c.accepted) << '"' << c.year << '"';
    }
    // Digits of other scripts are not ASCII digits.
    EXPECT_FALSE(IsYearText(QStringLiteral("\u0662\u0660\u0662\u0664")));
    EXPECT_FALSE(IsYearText(QStringLiteral("２０２４")));
    // The warning text is pinned word for word.
    EXPECT_EQ(kYearDigitsWarning, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
}

TEST(YearlyFile, NameIsTheTrimmedYearAndTheRegistersExtension) {
    // The trimmed year is joined to the register's extension: Calls .tel, Sales .ven, Schedule
    // .sca.
    EXPECT_EQ(YearlyFileName(QStringLiteral(" 2014 "), YearlyRegister::Calls), QStringLiteral("2014.tel"));
    EXPECT_EQ(YearlyFileName(QStringLiteral("2014"), YearlyRegister::Sales), QStringLiteral("2014.ven"));
    EXPECT_EQ(YearlyFileName(QStringLiteral("2015"), YearlyRegister::Schedule), QStringLiteral("2015.sca"));
    EXPECT_EQ(YearText(QDate(2024, 1, 1)), QStringLiteral("2024"));
    // Years are padded to four digits: 987 becomes "0987".
    EXPECT_EQ(YearText(QDate(987, 6, 5)), QStringLiteral("0987"));
}

class YearlyPath : public test::SeamTest {};

TEST_F(YearlyPath, LivesInTheProgramFolder) {
    // The trimmed file name is placed in the program folder that the seam's path() gives.
    EXPECT_EQ(YearlyFilePath(QStringLiteral("2013 "), YearlyRegister::Calls), path(QStringLiteral("2013.tel")));
}

TEST(Months, NamesInCalendarOrderAndNumbersFromAnyCase) {
    // There are exactly twelve names, from "Gennaio" to "Dicembre".
    ASSERT_EQ(MonthNames().size(), 12);
    EXPECT_EQ(MonthNames().front(), QStringLiteral("Gennaio"));
    EXPECT_EQ(MonthNames().back(), QStringLiteral("Dicembre"));
    // The pick lists offer the same table.
    EXPECT_EQ(PickListValues(PickList::Month), MonthNames());

    struct Case {
        const char* text;
        int number;
    };
    // A month number comes only from a whole month name, trimmed and in any case. Anything else
    // gives 0, including digit texts such as "03" and "13", a prefix, or a trailing dot.
    const Case cases[] = {
        {"Gennaio", 1},    {"gennaio", 1},      {"  Marzo ", 3},    {"SETTEMBRE", 9},
        {"Dicembre", 12},  {"dicembre\t", 12},  {"", 0},            {"Genn", 0},
        {"Gennaio.", 0},   {"Giu gno", 0},      {"13", 0},          {"03", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(MonthNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST(Months, NameFromTwoDigitMonthOrNumber) {
    EXPECT_EQ(MonthNameFromMm(QStringLiteral("01")), QStringLiteral("Gennaio"));
    EXPECT_EQ(MonthNameFromMm(QStringLiteral("09")), QStringLiteral("Settembre"));
    EXPECT_EQ(MonthNameFromMm(QStringLiteral("12")), QStringLiteral("Dicembre"));
    // Only exactly two digits from 01 to 12 are accepted. The text is neither trimmed nor padded,
    // so "1", " 1" and "001" all give an empty name.
    for (const char* bad : {"00", "13", "1", " 1", "1 ", "001", "", "ab"}) {
        EXPECT_EQ(MonthNameFromMm(QString::fromLatin1(bad)), QString()) << bad;
    }
    // Numbers outside 1..12 give an empty name.
    EXPECT_EQ(MonthName(0), QString());
    EXPECT_EQ(MonthName(13), QString());
    EXPECT_EQ(MonthName(5), QStringLiteral("Maggio"));
}

TEST(YearlyHeadText, DateFromDayMonthNameAndYear) {
    // The parts are trimmed and the month name, in any case, becomes two digits. The day is kept
    // as given, so "1" yields "1/12/0000". An unknown or empty month gives nullopt.
    EXPECT_EQ(HeadDate(QStringLiteral("05"), QStringLiteral("Marzo"), QStringLiteral("2024")),
              QStringLiteral("05/03/2024"));
    EXPECT_EQ(HeadDate(QStringLiteral(" 31 "), QStringLiteral(" febbraio"), QStringLiteral("2024 ")),
              QStringLiteral("31/02/2024"));  // built as asked; IsDate refuses it
    EXPECT_EQ(HeadDate(QStringLiteral("1"), QStringLiteral("Dicembre"), QStringLiteral("0000")),
              QStringLiteral("1/12/0000"));
    EXPECT_EQ(HeadDate(QStringLiteral("05"), QStringLiteral("Marzolino"), QStringLiteral("2024")), std::nullopt);
    EXPECT_EQ(HeadDate(QStringLiteral("05"), QString(), QStringLiteral("2024")), std::nullopt);
    // Hours and minutes are trimmed and joined with a colon, so two empty texts give just ":".
    EXPECT_EQ(HeadTime(QStringLiteral(" 09"), QStringLiteral("05 ")), QStringLiteral("09:05"));
    EXPECT_EQ(HeadTime(QString(), QString()), QStringLiteral(":"));
}

TEST(YearlyHeadText, PicksOfAMomentAreTwoDigitsAndTheMonthsName) {
    // Day, hours and minutes come out as two digits and the month as its name. The 59 seconds do
    // not round the minutes up, which stay "04".
    const HeadPicks picks = HeadPicksAt(QDateTime(QDate(2024, 2, 9), QTime(7, 4, 59)));
    EXPECT_EQ(picks.day, QStringLiteral("09"));
    EXPECT_EQ(picks.month, QStringLiteral("Febbraio"));
    EXPECT_EQ(picks.hours, QStringLiteral("07"));
    EXPECT_EQ(picks.minutes, QStringLiteral("04"));
    EXPECT_EQ(HeadPicksAt(QDateTime(QDate(2023, 12, 31), QTime(23, 59))).month, QStringLiteral("Dicembre"));
}

TEST(Deadlines, ImminentFromTheNoticeDaysUntilTheDayItself) {
    // Today is fixed at 5 March 2024.
    const QDate today(2024, 3, 5);
    struct Case {
        const char* date;
        const char* notice;
        std::optional<bool> imminent;
    };
    // A deadline is imminent from "notice" days before the date through the date itself. For 15/03
    // that is 10 days away, so notice 10 gives true and 9 gives false. From 5 March 2024 to 5
    // March 2025 is 365 whole days. An unreadable date or notice gives nullopt.
    const Case cases[] = {
        {"05/03/2024", "0", true},     // today, no notice
        {"04/03/2024", "0", false},    // yesterday
        {"04/03/2024", "30", false},   // passed, whatever the notice
        {"15/03/2024", "10", true},    // N days ahead with notice N
        {"15/03/2024", "9", false},    // with notice N - 1
        {"15/03/2024", "999", true},
        {"05/03/2025", "365", true},   // across a year: whole days
        {"05/03/2025", "364", false},
        {"01/03/2024", "-1", false},   // a negative notice never opens
        {"5/3/2024", "0", true},       // the program's date rule: one-digit parts
        {" 05/03/2024 ", " 0 ", true},
        {"31/02/2024", "1", std::nullopt},  // no such day
        {"05-03-2024", "1", std::nullopt},
        {"", "1", std::nullopt},
        {"00/00/0000", "0", std::nullopt},
        {"05/03/2024", "", std::nullopt},
        {"05/03/2024", "1,5", std::nullopt},
        {"05/03/2024", "x", std::nullopt},
        {"05/03/2024", "1234567890", std::nullopt},  // too long to be a count of days
        {"29/02/2024", "5", false},  // a leap day, passed
        {"29/02/2023", "5", std::nullopt},
        {"05/13/2024", "1", std::nullopt},
        {"05/03/2024", "+0", true},
        {"05/03/2024", "00000000", true},
    };
    // The rule over stored bytes gives the same answer, by its quick way or not.
    const ImminenceRule rule(today);
    for (const Case& c : cases) {
        // Both forms are checked against the same expectation for every row, nullopt included.
        EXPECT_EQ(IsImminent(QString::fromLatin1(c.date), QString::fromLatin1(c.notice), today), c.imminent)
            << c.date << " notice " << c.notice;
        EXPECT_EQ(rule(QByteArrayView(c.date), QByteArrayView(c.notice)), c.imminent)
            << c.date << " notice " << c.notice;
    }
}

}  // namespace
}  // namespace qv
