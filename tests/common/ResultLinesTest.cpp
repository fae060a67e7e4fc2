// The compact result lines: each line comes back exactly, the list order is
// the folded Windows-1252 order with ties in the order added (across the parts
// of a parted scan too), or the order added for lists in file order, and
// find-next over them agrees with the plain walk.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <thread>

#include "common/search/ResultLines.h"
#include "common/search/Search.h"
#include "common/text/Win1252.h"

namespace qv {
namespace {

const QStringList kLines = {
    QStringLiteral("rossi"),  QStringLiteral("Àlvaro"),  QStringLiteral("Bianchi"),      QStringLiteral("ROSSI"),
    QStringLiteral("bianchi"), QStringLiteral("Zeta"),   QStringLiteral(" vuoto"),       QStringLiteral("alvaro"),
    QString::fromUtf8("Škoda"), QString::fromUtf8("D’Amico"), QStringLiteral("D_Amico"), QStringLiteral("rossi "),
    QStringLiteral(""),        QStringLiteral("Rossini Anna  Tel. 333 perché sì € ok"),
    QStringLiteral("ROSSINI ANNA  TEL. 333 PERCHÉ SÌ € OK"), QStringLiteral("rossi"),
    // The edges of a-z, eight bytes at a time and in the tail.
    QStringLiteral("`abyz{|}~@AZ[ \u00e1\u00fa\u00ff\u007f`az{"), QStringLiteral("@AZ[`abyz{|}~ \u00c1\u00da\u0178"),
};

// The reference order: the Windows-1252 bytes with a-z folded, compared as
// unsigned bytes, shorter first on a common start, ties by position.
std::vector<qint64> referenceOrder(const QStringList& lines) {
    std::vector<qint64> order(size_t(lines.size()));
    std::iota(order.begin(), order.end(), 0);
    const auto key = [&](qint64 i) {
        QByteArray k = EncodeWin1252(lines[i]);
        for (char& c : k) {
            if (c >= 'a' && c <= 'z') c = char(c - 32);
        }
        return k;
    };
    std::stable_sort(order.begin(), order.end(), [&](qint64 a, qint64 b) { return key(a) < key(b); });
    return order;
}

ResultLines build(const QStringList& lines, int parts, bool sorted = true) {
    // Lines split into consecutive parts, as the threads of a parted scan give them.
    ResultLinesBuilder all;
    for (int p = 0; p < parts; ++p) {
        ResultLinesBuilder part;
        for (qsizetype i = lines.size() * p / parts; i < lines.size() * (p + 1) / parts; ++i) part.add(lines[i], i);
        all.append(std::move(part));
    }
    return sorted ? std::move(all).sorted() : std::move(all).asAdded();
}

// Lists in file order join the parts as they are, lines and case intact
// across the word boundaries of the case bits.
TEST(ResultLines, InOrderKeepsTheOrderAddedAcrossParts) {
    QStringList lines = kLines;
    for (int i = 0; i < 40; ++i) lines << QStringLiteral("abcdefghij").repeated(i % 9) + QStringLiteral("X%1").arg(i);
    for (int parts : {1, 2, 3, 7}) {
        SCOPED_TRACE(parts);
        const ResultLines inOrder = build(lines, parts, false);
        ASSERT_EQ(inOrder.size(), size_t(lines.size()));
        for (size_t r = 0; r < inOrder.size(); ++r) {
            EXPECT_EQ(inOrder.recordNumber(r), qint64(r));
            EXPECT_EQ(inOrder.line(r), lines[qsizetype(r)]);
        }
    }
}

// Sorted from that many parts: each line back exactly, in the reference order.
void expectSorted(const QStringList& lines, int parts) {
    SCOPED_TRACE(parts);
    const ResultLines sorted = build(lines, parts);
    ASSERT_EQ(sorted.size(), size_t(lines.size()));
    std::vector<qint64> order;
    for (size_t r = 0; r < sorted.size(); ++r) {
        order.push_back(sorted.recordNumber(r));
        ASSERT_EQ(sorted.line(r), lines[sorted.recordNumber(r)]) << "case and accents restored";
    }
    EXPECT_EQ(order, referenceOrder(lines));
}

TEST(ResultLines, LinesComeBackExactlyInFoldedOrderWithTiesInFileOrder) {
    for (int parts : {1, 2, 3, 5}) expectSorted(kLines, parts);
    // Many lines sharing long beginnings: the same name, told apart by the number.
    QStringList same;
    for (int i = 0; i < 300; ++i) {
        same << QStringLiteral("Rossi Mario               Tel. 0543 %1 tail").arg((i * 7919) % 97, 3, 10, QLatin1Char('0'));
    }
    expectSorted(same, 4);
    // Beginnings shared past two keys, and runs of equal lines (either case)
    // spread over every part, so that the merge is cut inside them.
    QStringList deep;
    for (int i = 0; i < 3000; ++i) {
        deep << QStringLiteral("Rossi ").repeated(20) + QString::number(i % 7) +
                    (i % 2 ? QStringLiteral("b") : QStringLiteral("B")).repeated((i * 31) % 5 == 0 ? i % 200 : 0);
    }
    for (int parts : {2, 4, 7}) expectSorted(deep, parts);
}

// Lines laid out in columns with the same words between them (a summary's
// "Data: ..  Ora: .."), which the keys skip: the order is still the lines'
// own, also where a column is the same in all lines but one, where lines
// differ only past the shortest one, and where one line is the beginning of
// another.
TEST(ResultLines, LinesInColumnsSortAsTheirWholeText) {
    QStringList columns;
    for (int i = 0; i < 2000; ++i) {
        const int day = (i * 7) % 28 + 1, minute = (i * 13) % 60;
        QString line = QStringLiteral("Data: %1/03/2024  Ora: 09:%2  Cod. art. %3  Cliente: Rossi")
                           .arg(day, 2, 10, QLatin1Char('0'))
                           .arg(minute, 2, 10, QLatin1Char('0'))
                           .arg(i % 3 ? QStringLiteral("A-1") : QStringLiteral("a-1"), -12);
        if (i % 5 == 0) line += QStringLiteral(" Mario");
        if (i % 7 == 0) line += QString::number(i % 4);
        columns << line;
    }
    columns << QStringLiteral("Data: 01/03/2024  Ora: 09:00") << QStringLiteral("Data: 01/03/2024  Ora: 09:00  Cod.")
            << QStringLiteral("Data: 01/03/2025  Ora: 09:00  Cod. art. A-1");
    for (int parts : {1, 3}) expectSorted(columns, parts);
    // Equal up to the shortest line, every column the same but the last.
    QStringList tails;
    for (int i = 0; i < 500; ++i) tails << QStringLiteral("Rossi Mario  Tel. ") + QString::number((i * 37) % 101).repeated(i % 3);
    expectSorted(tails, 2);
}

TEST(ResultLines, CharactersOutsideTheCharacterSetBecomeQuestionMarks) {
    ResultLinesBuilder b;
    b.add(QString::fromUtf8("Ωmega 😀 x"), 1);
    const ResultLines lines = std::move(b).sorted();
    EXPECT_EQ(lines.line(0), QStringLiteral("?mega ? x"));
    EXPECT_EQ(lines.textLength(), 9);
}

// Sorted or in file order, from parts whose text lies in an order of its own;
// the hits near the selected line and far from it (hundreds of lines apart).
TEST(ResultLines, FindNextAgreesWithTheWalkOverTheLines) {
    QStringList lines = kLines;
    for (int i = 0; i < 700; ++i) lines << QStringLiteral("Riga %1 senza nulla").arg(i, 3, 10, QLatin1Char('0'));
    const QStringList keys = {QStringLiteral("rossi"), QStringLiteral("ROSSI"), QStringLiteral("rossi"),
                              QStringLiteral("rossi"), QStringLiteral("perché"), QStringLiteral("PERCHÉ"),
                              QStringLiteral("€ o"),   QStringLiteral("nessuno"), QStringLiteral(""),
                              QStringLiteral("oi"),    QStringLiteral("ia"),      QStringLiteral("Ω"),
                              QStringLiteral("i"),     QStringLiteral("i"),       QStringLiteral("i"),
                              QStringLiteral("i"),     QStringLiteral("i"),       QStringLiteral("i"),
                              QStringLiteral("riga 6"), QStringLiteral("riga 6"), QStringLiteral("099"),
                              QStringLiteral("099"),   QStringLiteral("rossini"), QStringLiteral("rossini")};
    for (const bool sorted : {true, false}) {
        SCOPED_TRACE(sorted);
        const ResultLines list = build(lines, 3, sorted);
        const QStringList shown = list.lines();
        QString lastA, lastB;
        int selectedA = 0, selectedB = 0;
        for (const QString& key : keys) {
            SCOPED_TRACE(key.toStdString());
            const int a = list.findNext(selectedA, key, lastA);
            const int b = FindNextInList(shown, selectedB, key, lastB);
            EXPECT_EQ(a, b);
            if (a >= 0) selectedA = a;
            if (b >= 0) selectedB = b;
        }
    }
}

// 6000 lines added in an order of their own, so that the text of
// consecutive rows lies apart, and when filled long enough (4.2 MB) for the
// text to be searched in pieces by threads. Sorted, "Riga k" is row k; "ago"
// is on the rows 1500 apart from `ago` on, "unica" on row 4321 only, and
// "xriga" only across the text of two lines ("RIGA 1230 X X" "RIGA 7919 X").
QStringList farLines(int ago, bool filled = true) {
    const int n = 6000;
    const QString filler = QStringLiteral(" x").repeated(filled ? 350 : 1);
    QStringList lines;
    for (int i = 0; i < n; ++i) {
        const int k = (i * 7919) % n;
        QString line = QStringLiteral("Riga %1").arg(k, 4, 10, QLatin1Char('0'));
        if (k % 1500 == ago) line += QStringLiteral(" ago");
        if (k == 4321) line += QStringLiteral(" unica");
        lines << line + filler;
    }
    return lines;
}

// Hits more than a thousand rows apart, which every line is searched for
// once, the rows then kept for the next clicks with the key: each click
// agrees with the walk over the lines shown, whatever was selected by hand,
// searched for or shown in between.
TEST(ResultLines, FindNextFarApartAgreesWithTheWalkOverTheLines) {
    struct Click {
        const char* key;
        int select = -1;  // the row chosen by hand before the click
    };
    const std::vector<Click> clicks = {
        {"ago"},         {"ago"},          {"ago"},     {"ago"}, {"ago"},  // 1300 .. 5800, then round to the top
        {"ago", 5000},   {"ago", 5999},    {"ago", 2800},                 // from rows chosen by hand
        {"unica"},       {"unica"},        {"unica", 100},                // the one hit, found again from itself
        {"riga 00"},     {"ago", 3000},    {"ago"},                       // another key near the top, and back
        {"xriga"},       {"xriga", 4000},  {"nessuno"}, {"nessuno"},      // never within one line
        {"AGO"},         {"ago"},
    };
    const auto run = [&clicks](const ResultLines& list, QString& lastKey) {
        const QStringList shown = list.lines();
        QString lastB = lastKey;
        int selected = 0;
        for (const Click& c : clicks) {
            SCOPED_TRACE(testing::Message() << c.key << " " << c.select << " from " << selected);
            if (c.select >= 0) selected = c.select;
            const int a = list.findNext(selected, QString::fromLatin1(c.key), lastKey);
            EXPECT_EQ(a, FindNextInList(shown, selected, QString::fromLatin1(c.key), lastB));
            if (a >= 0) selected = a;
        }
    };
    QString lastKey;
    ResultLines list = build(farLines(1300), 3);
    run(list, lastKey);
    run(list, lastKey);  // the rows of the last key still kept
    const ResultLines copy = list;
    run(copy, lastKey);
    // Another list shown in its place (a new search) with the key of the
    // last click: its own hits, not the rows kept for the first.
    list = build(farLines(1100), 2);
    run(list, lastKey);
}

// Clicks from two threads at once on one list give the rows they give one at
// a time; each thread changes its key at every click, so that every click
// searches the whole text again and replaces the rows kept.
TEST(ResultLines, FindNextFromTwoThreadsAtOnce) {
    const ResultLines list = build(farLines(1300, false), 3);
    const auto clicks = [&list](const QString& one, const QString& other) {
        QString lastKey;
        int selected = 0;
        std::vector<int> rows;
        for (int i = 0; i < 1000; ++i) {
            rows.push_back(list.findNext(selected, i % 2 ? one : other, lastKey));
            selected = std::max(selected, rows.back());
        }
        return rows;
    };
    const QString ago = QStringLiteral("ago"), unica = QStringLiteral("unica"), nessuno = QStringLiteral("nessuno");
    const std::vector<int> first = clicks(ago, unica), second = clicks(nessuno, ago);
    std::vector<int> secondMeanwhile;
    std::thread other([&] { secondMeanwhile = clicks(nessuno, ago); });
    EXPECT_EQ(clicks(ago, unica), first);
    other.join();
    EXPECT_EQ(secondMeanwhile, second);
}

TEST(ResultLines, AKeyNeverMatchesAcrossTwoLines) {
    ResultLinesBuilder b;
    b.add(QStringLiteral("ab"), 1);
    b.add(QStringLiteral("cd"), 2);
    b.add(QStringLiteral("xbc"), 3);
    const ResultLines lines = std::move(b).sorted();
    QString last;
    EXPECT_EQ(lines.findNext(0, QStringLiteral("bc"), last), 2) << "only the line that holds it";
    last.clear();
    EXPECT_EQ(lines.findNext(0, QStringLiteral("bcd"), last), -1);
}

}  // namespace
}  // namespace qv
