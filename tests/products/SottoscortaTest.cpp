// The low-stock list: which products it lists (numbers compared as numbers,
// a bad record skipped), the failure message, and the reload of the line's
// own record into the card.
#include <QDir>
#include <QLabel>
#include <QListView>

#include <gtest/gtest.h>

#include "ProductFiles.h"
#include "common/records/ArchiveError.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Markers.h"
#include "products/Sottoscorta.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/ResultList.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace product;
using test::child;

// Turns a UTF-8 literal into a QString for comparison with the list's texts.
QString S(const char* s) { return QString::fromUtf8(s); }

// Registers a pick target under the Magazzino marker, so a reload from the list is recorded as the
// picked record's note and number. The destructor removes the target so the next test starts
// without it.
class SottoscortaTest : public test::SeamTest {
protected:
    SottoscortaTest() {
        ProductPickTargets::registerTarget(Marker::Magazzino, [this](const RecordPick& p) {
            picked.push_back({p.record.text(Note), p.recordNumber});
        });
    }
    ~SottoscortaTest() override { ProductPickTargets::unregisterTarget(Marker::Magazzino); }
    std::vector<std::pair<QString, qint64>> picked;
};

// A product with only code, stock, threshold and note set; every other field stays blank.
test::ProductFields stock(const char* code, const char* giacenza, const char* soglia, const char* note = "") {
    return {{Codice, S(code)}, {Giacenza, S(giacenza)}, {Sottoscorta, S(soglia)}, {Note, S(note)}};
}

// A product is listed when its stock is at or under its threshold as numbers. P02 (6 over 5) is
// out, and P07 (2,5 under 3) and P10 (9 under 10) are in, though "9" sorts after "10" as text.
// P08's blank stock and P09's exponent threshold are not listed, and no message is shown.
TEST_F(SottoscortaTest, ListsStockAtOrUnderItsThresholdAndSkipsBadRecords) {
    test::writeProducts({
        stock("P01", "5", "5"),      stock("P02", "6", "5"),     stock("P03", "10", "9"),
        stock("P04", "abc", "5"),    // not a number: skipped, the list goes on
        stock("P05", "0", "0"),      stock("P06", "-3", "0"),    stock("P07", "2,5", "3"),
        stock("P08", "", "0"),       stock("P09", "1", "1e3"),   stock("P10", "9", "10"),
    });
    TfrmSottoscorta list;
    EXPECT_EQ(list.windowTitle(), S(" Materiali in esaurimento"));
    list.fill();
    QStringList codes;
    for (const ListEntry& e : list.entries()) codes << e.line.left(3);
    EXPECT_EQ(codes, (QStringList{S("P01"), S("P05"), S("P06"), S("P07"), S("P10")}));
    // Layout of a line: the code padded to 32, 40 blanks for brand and model, the cost 12 wide,
    // then the stock padded to 12 and the note.
    EXPECT_EQ(list.entries()[0].line, S("P01").leftJustified(32) + QString(40, QLatin1Char(' ')) + S("  Costo: ") +
                                          QString(12, QLatin1Char(' ')) + S("  Giacenza: ") +
                                          S("5").leftJustified(12) + S("  Note: "));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(list.findChild<QLabel*>(S("lblTrovate")), nullptr);
}

TEST_F(SottoscortaTest, AnArchiveThatCannotBeReadIsSaid) {
    // A directory with the archive's name cannot be opened as a file, which drives the
    // access-failure path.
    ASSERT_TRUE(QDir(folder()).mkdir(kProductFileName));
    TfrmSottoscorta list;
    list.fill();
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Plain, kArchiveAccessMessage}}));
    EXPECT_TRUE(list.entries().empty());
}

// Equal lines: the double click loads the record its line came from.
TEST_F(SottoscortaTest, DoubleClickLoadsTheLinesOwnRecordIntoTheCard) {
    // The two P01 records are identical, at positions 1 and 3. P02, over its threshold, leaves two
    // lines.
    test::writeProducts({stock("P01", "1", "2", "uguale"), stock("P02", "9", "2"), stock("P01", "1", "2", "uguale")});
    // The script runs while the list is open as a modal dialog. Picking the second line must hand
    // back record 3, so each line carries its own record number rather than being found again by
    // its text.
    dialogs.modalScripts.push_back([](QDialog& d) {
        EXPECT_EQ(test::listCount(d), 2);
        test::selectLine(d, 1);
        static_cast<TfrmSottoscorta&>(d).cmdRicarica();
        return d.result();
    });
    OpenLowStockList(nullptr);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], (std::pair<QString, qint64>{S("uguale"), 3}));
}

TEST_F(SottoscortaTest, PrintsItsLinesUnderItsTitle) {
    test::FakePrinting printing;
    test::writeProducts({stock("P01", "1", "2")});
    TfrmSottoscorta list;
    list.fill();
    list.cmdStampa();
    ASSERT_EQ(printing.jobs.size(), 1u);
    bool titled = false;
    // The title may be any object on the first page, so every object is searched.
    for (const ReportObject& o : printing.jobs[0].doc.pages[0].objects) titled |= o.text == S("Materiali in esaurimento");
    EXPECT_TRUE(titled);
}

}  // namespace
}  // namespace qv
