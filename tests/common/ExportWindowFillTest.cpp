// The export window's fill: rows sorted by a column without losing their file
// numbers, and a read that fails midway kept silently in file order or, for
// the windows that ask, reported and sorted.
#include <array>
#include <gtest/gtest.h>

#include "common/ArchiveError.h"
#include "common/RecordLayout.h"
#include "common/SpreadsheetGrid.h"
#include "common/ui/ExportWindow.h"
#include "support/Fakes.h"
#include "support/Records.h"

namespace qv {
namespace {

constexpr std::array<FieldDef, 2> kFields{{{"Nome", 20}, {"Chiave", 4}}};
constexpr RecordLayout kLayout{kFields};
enum Field { Nome, Chiave };

class ExportWindowFillTest : public test::SeamTest {
protected:
    ExportWindowFillTest() {
        test::writeRecords<Field>(QStringLiteral("Griglia.pro"), kLayout,
                                  {{{Nome, "a"}, {Chiave, "2"}}, {{Nome, "b"}, {Chiave, "1"}},
                                   {{Nome, "c"}, {Chiave, "2"}}, {{Nome, "rotto"}, {Chiave, "0"}},
                                   {{Nome, "d"}, {Chiave, "1"}}});
    }
    static ExportWindowConfig config() {
        ExportWindowConfig c;
        c.layout = &kLayout;
        c.archivePath = InProgramFolder(QStringLiteral("Griglia.pro"));
        c.columns = {{QStringLiteral("Nome"), 100, FieldCell(kLayout, Nome)},
                     {QStringLiteral("Chiave"), 50, FieldCell(kLayout, Chiave)}};
        c.sortColumn = 2;
        return c;
    }
    // Each row as "N. name".
    static QStringList rows(ExportWindow& w) {
        QStringList out;
        for (int r = 0; r < w.grid().rowCount(); ++r) out << w.grid().cell(r, 0) + QLatin1Char(' ') + w.grid().cell(r, 1);
        return out;
    }
};

TEST_F(ExportWindowFillTest, EqualKeysKeepTheFileOrderAndEveryRowItsNumber) {
    ExportWindow w(config());
    EXPECT_EQ(w.fill(), 5);
    EXPECT_EQ(rows(w), (QStringList{"4 rotto", "2 b", "5 d", "1 a", "3 c"}));
}

TEST_F(ExportWindowFillTest, AFailedReadKeepsTheRowsReadSilentlyOrReportedAndSorted) {
    for (bool reports : {false, true}) {
        SCOPED_TRACE(reports);
        dialogs.messages.clear();
        ExportWindowConfig c = config();
        c.rowFilter = [] {
            return [](const char* record) {
                if (record[1] == 'r') throw ArchiveError(QStringLiteral("read"));
                return true;
            };
        };
        if (reports) c.failureBox = MessageKind::Plain;
        ExportWindow w(c);
        w.fill();
        const QStringList expectedRows =
            reports ? QStringList{"2 b", "1 a", "3 c"} : QStringList{"1 a", "2 b", "3 c"};
        EXPECT_EQ(rows(w), expectedRows);
        const std::vector<test::Message> expected =
            reports ? std::vector<test::Message>{{MessageKind::Plain, kArchiveAccessMessage}}
                    : std::vector<test::Message>{};
        EXPECT_EQ(dialogs.messages, expected);
    }
}

}  // namespace
}  // namespace qv
