// The list window's fill: a filter made afresh at each fill, and a failure
// reported or kept silent as the list asks, the lines gathered so far kept.
#include <QDir>
#include <QPushButton>

#include <array>
#include <gtest/gtest.h>

#include "common/records/ArchiveError.h"
#include "common/records/RecordLayout.h"
#include "common/ui/lists/ListWindow.h"
#include "support/Fakes.h"
#include "support/Records.h"

namespace qv {
namespace {

constexpr std::array<FieldDef, 1> kFields{{{"Nome", 20}}};
constexpr RecordLayout kLayout{kFields};
enum Field { Nome };

class ListWindowTest : public test::SeamTest {
protected:
    ListWindowTest() {
        test::writeRecords<Field>(QStringLiteral("Lista.pro"), kLayout,
                                  {{{Nome, QStringLiteral("uno")}}, {{Nome, QStringLiteral("due")}},
                                   {{Nome, QStringLiteral("rotto")}}, {{Nome, QStringLiteral("tre")}}});
    }
    ListWindowConfig config() {
        ListWindowConfig c;
        c.fileName = QStringLiteral("Lista.pro");
        c.layout = &kLayout;
        c.buildLine = [](const RecordBuffer& r) { return r.text(Nome); };
        return c;
    }
    static QStringList lines(const ListWindow& w) { return w.entries().lines(); }
};

TEST_F(ListWindowTest, AFilterMadeAtEachFill) {
    int made = 0;
    ListWindowConfig c = config();
    c.acceptsAtFill = [&made] {
        const int fill = ++made;
        // The first fill takes the records starting with "u", the second with "d".
        return [fill](const char* record) { return record[1] == (fill == 1 ? 'u' : 'd'); };
    };
    ListWindow w(c);
    w.fill();
    EXPECT_EQ(lines(w), QStringList{QStringLiteral("uno")});
    w.fill();
    EXPECT_EQ(lines(w), QStringList{QStringLiteral("due")});
    EXPECT_EQ(made, 2);
}

// A read that fails midway keeps the lines before it; the list that asks for
// it says so, the others stay silent.
TEST_F(ListWindowTest, AFailureKeepsTheLinesGatheredAndIsReportedWhenAsked) {
    for (bool reports : {false, true}) {
        dialogs.messages.clear();
        ListWindowConfig c = config();
        c.accepts = [](const char* record) {
            if (record[1] == 'r') throw ArchiveError(QStringLiteral("read"));
            return true;
        };
        if (reports) c.failureBox = MessageKind::Plain;
        ListWindow w(c);
        w.fill();
        EXPECT_EQ(lines(w), (QStringList{QStringLiteral("due"), QStringLiteral("uno")}));
        const std::vector<test::Message> expected =
            reports ? std::vector<test::Message>{{MessageKind::Plain, kArchiveAccessMessage}}
                    : std::vector<test::Message>{};
        EXPECT_EQ(dialogs.messages, expected);
    }
}

// Lists that keep the file's order (the schedule's) say so in their look.
TEST_F(ListWindowTest, LinesSortedOrInFileOrder) {
    ListWindowConfig c = config();
    c.accepts = [](const char*) { return true; };
    ListWindow sorted(c);
    sorted.fill();
    EXPECT_EQ(lines(sorted), (QStringList{"due", "rotto", "tre", "uno"}));
    c.look.order = LineOrder::FileOrder;
    ListWindow inFile(c);
    inFile.fill();
    EXPECT_EQ(lines(inFile), (QStringList{"uno", "due", "rotto", "tre"}));
    EXPECT_EQ(inFile.entries().recordNumber(3), 4);
}

// A list with its own print and buttons.
TEST_F(ListWindowTest, AListCanPrintItsOwnWay) {
    int printed = 0;
    ListWindowConfig c = config();
    c.accepts = [](const char*) { return true; };
    c.look.order = LineOrder::FileOrder;
    c.look.printCaption = QStringLiteral("Stampa riepilogo");
    c.print = [&printed] { ++printed; };
    ListWindow w(c);
    w.fill();
    EXPECT_EQ(lines(w), (QStringList{QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("rotto"),
                                     QStringLiteral("tre")}));
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("btnStampa"))->text(), QStringLiteral("Stampa riepilogo"));
    w.cmdStampa();
    EXPECT_EQ(printed, 1);
}

}  // namespace
}  // namespace qv
