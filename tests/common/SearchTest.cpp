// The search idiom: matching, list order, find-next, gathering a large file's
// lines with a field of each listed record.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "common/records/CustomerRecord.h"
#include "common/records/YearlyRecordHead.h"
#include "common/search/Search.h"
#include "common/text/TextField.h"
#include "support/Records.h"

namespace qv {
namespace {

// Each key is searched in the trimmed text of its own field, and only A to Z are folded. Every
// criterion must occur, and a key of blanks alone counts as no criterion. Traced on "  Mario Rossi
// ": trimming leaves "Mario Rossi", so " Rossi" is found after the name. " Mario" and "Rossi "
// each need a blank that the trimmed text no longer has. "FORLÌ" misses "Forlì" because Ì is not
// folded.
TEST(Search, CriteriaMatchTheTrimmedFieldAsTypedFoldingOnlyAToZ) {
    RecordBuffer r(kCustomerLayout);
    r.setText(customer::Cliente, QStringLiteral("  Mario Rossi  "));
    r.setText(customer::ComuneRes, QStringLiteral("Forlì"));
    r.setText(customer::Note, QStringLiteral("Rossini"));
    struct Case {
        const char* what;
        std::vector<SearchCriterion> criteria;
        bool matches;
    };
    using namespace customer;
    const Case cases[] = {
        {"no criterion matches all", {}, true},
        {"blanks only count as empty", {{Cliente, QStringLiteral("   ")}, {Note, QStringLiteral("\t")}}, true},
        {"capitals find a capitalised word", {{Cliente, QStringLiteral("ROSSI")}}, true},
        {"and inside a longer word", {{Note, QStringLiteral("ROSSI")}}, true},
        {"a leading blank finds a surname after the name", {{Cliente, QStringLiteral(" Rossi")}}, true},
        {"but not at the start of the trimmed field", {{Cliente, QStringLiteral(" Mario")}}, false},
        {"a trailing blank is matched too", {{Cliente, QStringLiteral("Rossi ")}}, false},
        {"accented letter in the same case", {{ComuneRes, QStringLiteral("forlì")}}, true},
        {"accented letter is not folded", {{ComuneRes, QStringLiteral("FORLÌ")}}, false},
        {"two criteria both occur", {{Cliente, QStringLiteral("mario")}, {ComuneRes, QStringLiteral("rl")}}, true},
        {"two criteria, one missing", {{Cliente, QStringLiteral("mario")}, {ComuneRes, QStringLiteral("Roma")}}, false},
        {"each criterion searches its own field", {{ComuneRes, QStringLiteral("Mario")}}, false},
        {"a character stored text cannot hold", {{Cliente, QStringLiteral("Rossi\u03b1")}}, false},
        {"a ? does not stand for such a character", {{Cliente, QStringLiteral("\u03b1")}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RecordMatcher(kCustomerLayout, c.criteria).matches(r.constData()), c.matches);
    }
}

// Sesso's length byte is damaged to 0xff and matching clamps it to the field's width of one
// character. So the stored "M" matches "m", and the "X" just after it, which belongs to the next
// field, never joins the text.
TEST(Search, MatchingClampsADamagedLengthByte) {
    RecordBuffer r(kCustomerLayout);
    char* sesso = r.data() + kCustomerLayout.offset(customer::Sesso);
    sesso[0] = '\xff';
    sesso[1] = 'M';
    sesso[2] = 'X';  // first byte of the next field, never part of this one
    EXPECT_TRUE(RecordMatcher(kCustomerLayout, {{customer::Sesso, QStringLiteral("m")}}).matches(r.constData()));
    EXPECT_FALSE(RecordMatcher(kCustomerLayout, {{customer::Sesso, QStringLiteral("mx")}}).matches(r.constData()));
}

// PadCut trims first, then pads with blanks or cuts to the width: "  ab " becomes "ab" and then
// "ab  ", and a null string becomes all blanks.
TEST(Search, PiecesPadThenCut) {
    EXPECT_EQ(PadCut(QStringLiteral("  ab "), 4), QStringLiteral("ab  "));
    EXPECT_EQ(PadCut(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(PadCut(QString(), 2), QStringLiteral("  "));
}

// Entries are ordered by their stored text with only ASCII letters folded, and ties keep their
// first order. So "rossi" (1) stays before "ROSSI" (4), and "Bianchi" (3) stays before "bianchi"
// (5). The leading blank puts " vuoto" first. "Àlvaro" ends up last, far from "alvaro", because
// accented letters are not folded.
TEST(Search, ListOrderFoldsOnlyAsciiLettersAndKeepsFileOrderForTies) {
    std::vector<ListEntry> entries = {
        {QStringLiteral("rossi"), 1}, {QStringLiteral("Àlvaro"), 2}, {QStringLiteral("Bianchi"), 3},
        {QStringLiteral("ROSSI"), 4}, {QStringLiteral("bianchi"), 5}, {QStringLiteral("Zeta"), 6},
        {QStringLiteral(" vuoto"), 7}, {QStringLiteral("alvaro"), 8}, {QString::fromUtf8("Škoda"), 9},
        {QString::fromUtf8("D’Amico"), 10}, {QStringLiteral("D_Amico"), 11},
    };
    SortListEntries(entries);
    std::vector<qint64> order;
    for (const auto& e : entries) order.push_back(e.recordNumber);
    // By the stored bytes: "_" 5F < "’" 92, and "Š" 8A < "À" C0.
    EXPECT_EQ(order, (std::vector<qint64>{7, 8, 3, 5, 11, 10, 1, 4, 6, 9, 2}));
}

TEST(Search, FindNextWalksHitsWrapsAndRestartsOnANewKey) {
    const QStringList lines = {QStringLiteral("Rossi Anna"), QStringLiteral("Bianchi"), QStringLiteral("ROSSI Luca"),
                               QStringLiteral("Verdi"), QStringLiteral("rossini")};
    // It starts empty and is handed to FindNextInList on every click beside the new key, to tell a
    // repeated key from a new one.
    QString lastKey;
    int selected = 0;
    const auto click = [&](const QString& key) {
        const int hit = FindNextInList(lines, selected, key, lastKey);
        // Only a hit moves the selection; a miss returns -1 and leaves it where it was.
        if (hit >= 0) selected = hit;
        return hit;
    };
    EXPECT_EQ(click(QStringLiteral("rossi")), 0) << "a new key tests line 0 first";
    EXPECT_EQ(click(QStringLiteral("rossi")), 2);
    EXPECT_EQ(click(QStringLiteral("rossi")), 4);
    EXPECT_EQ(click(QStringLiteral("rossi")), 0) << "wraps round";
    EXPECT_EQ(click(QStringLiteral("VERDI")), 3) << "a different key restarts from the top";
    EXPECT_EQ(click(QStringLiteral("verdi")), 3) << "the only hit, found again after a full turn";
    EXPECT_EQ(click(QStringLiteral("nessuno")), -1);
    EXPECT_EQ(selected, 3) << "no hit leaves the selection";
    EXPECT_EQ(click(QString()), -1) << "an empty key never hits";
    // " luca" matches "ROSSI Luca" through the blank before Luca, while "luca " needs a blank
    // after it that no line has.
    EXPECT_EQ(click(QStringLiteral(" luca")), 2) << "the key is not trimmed";
    EXPECT_EQ(click(QStringLiteral("luca ")), -1);
}

// A file large enough to be read by several threads: the lines come in file
// order and the field gathered beside them stays line for line.
TEST(Search, GatheredLinesAndTheirFieldKeepFileOrderAcrossParts) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2024.tel"));
    // Every third record, where i % 3 == 0, gets Ora "x". So (100000 + 2) / 3 = 33334 lines are
    // expected, at i = 0, 3, ..., 99999.
    const int count = 100000;
    test::writeManyRecords(path, kYearlyHeadLayout, count, [](RecordBuffer& r, int i) {
        r.setText(yearly::Data, QString::number(i));
        r.setText(yearly::Ora, i % 3 == 0 ? QStringLiteral("x") : QStringLiteral("y"));
        r.setText(yearly::Minuti, QString::number(i % 97));
    });
    // The filter reads the raw record: the byte at ora + 1 is the first character after Ora's
    // length byte, so no field is decoded to decide.
    const int ora = kYearlyHeadLayout.offset(yearly::Ora);
    ResultLinesBuilder builder;
    // Collects Minuti's text for each line kept, in the lines' own order.
    GatheredField minutes{yearly::Minuti, {}};
    GatherLines(
        path, kYearlyHeadLayout, [ora](const char* record) { return record[ora + 1] == 'x'; },
        LineBuilder::Pieces(kYearlyHeadLayout, {{"n. ", yearly::Data, 0}}), builder, nullptr, &minutes);
    const ResultLines lines = std::move(builder).asAdded();
    ASSERT_EQ(lines.size(), size_t((count + 2) / 3));
    ASSERT_EQ(minutes.texts.size(), qsizetype(lines.size()));
    for (size_t row = 0; row < lines.size(); ++row) {
        // Row r comes from record i = 3r, numbered from 1. For example, row 40 is i = 120: record
        // 121, minutes 120 % 97 = 23.
        const int i = int(row) * 3;
        ASSERT_EQ(lines.line(row), QStringLiteral("n. %1").arg(i));
        ASSERT_EQ(lines.recordNumber(row), i + 1);
        ASSERT_EQ(minutes.texts[qsizetype(row)], QString::number(i % 97));
    }
}

}  // namespace
}  // namespace qv
