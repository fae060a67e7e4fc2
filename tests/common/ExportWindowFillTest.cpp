// The export window's fill: rows sorted by a column without losing their file
// numbers, and a read that fails midway: its rows kept and sorted, reported,
// and never exported.
#include <QFile>
#include <array>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/records/ArchiveError.h"
#include "common/records/RecordLayout.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/text/TextField.h"
#include "common/ui/lists/ExportWindow.h"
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

// The rows read before a failure stay, sorted; the window says so in its own
// box, and again instead of exporting them over the last good spreadsheet.
TEST_F(ExportWindowFillTest, AFailedReadKeepsTheRowsReadSaysSoAndIsNotExported) {
    ExportWindowConfig c = config();
    c.rowFilter = [] {
        return [](const char* record) {
            if (record[1] == 'r') throw ArchiveError(QStringLiteral("read"));
            return true;
        };
    };
    c.fileName = QStringLiteral("Griglia.xls");
    c.failureBox = MessageKind::Error;
    const QByteArray earlier = "<html>the last good export</html>";
    QFile sheet(path(c.fileName));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly) && sheet.write(earlier) == earlier.size());
    sheet.close();

    ExportWindow w(c);
    w.fill();
    EXPECT_TRUE(w.fillFailed());
    EXPECT_EQ(rows(w), (QStringList{"2 b", "1 a", "3 c"}));
    const test::Message said{MessageKind::Error, kArchiveAccessMessage};
    EXPECT_EQ(dialogs.messages, std::vector<test::Message>{said});

    dialogs.confirmAnswers = {true, true};
    w.cmdEsportaClick();
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{said, said}));
    EXPECT_TRUE(dialogs.confirmations.isEmpty());
    EXPECT_EQ(test::fileBytes(c.fileName), earlier);
    dialogs.confirmAnswers.clear();
}

// A file large enough to be read by several threads: the rows come in file
// order, each cell whole, whether the row is copied straight from the record
// (fields only) or built cell by cell (a column of its own).
TEST(ExportRows, ALargeArchiveReadInPartsGivesTheRowsOfOnePass) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Griglia.pro"));
    const int count = 100000;
    test::writeManyRecords(path, kLayout, count, [](RecordBuffer& r, int i) {
        r.setText(Nome, i % 5 == 0 ? QString() : QStringLiteral("nome %1").arg(i));
        r.setText(Chiave, QString::number(i % 1000));
    });
    const RecordFilter everyThird = [](const char* record) {
        const QByteArrayView key = TextFieldBytes(record + kLayout.offset(Chiave), kLayout.width(Chiave));
        return key.toByteArray().toInt() % 3 == 0;
    };
    const GridCell ownColumn = [](const char* record, QByteArray& cell) { cell += record[kLayout.offset(Chiave) + 1]; };
    for (bool fieldsOnly : {true, false}) {
        SCOPED_TRACE(fieldsOnly);
        ExportWindowConfig c;
        c.layout = &kLayout;
        c.columns = {{QStringLiteral("Nome"), 100, FieldCell(kLayout, Nome)},
                     {QStringLiteral("Insieme"), 100, FieldsCell(kLayout, {Nome, Chiave})}};
        if (!fieldsOnly) c.columns.push_back({QStringLiteral("Cifra"), 50, ownColumn});
        GridRows rows(int(c.columns.size()));
        EXPECT_EQ(FillExportRows(c, path, everyThird, rows), count);
        qsizetype row = 0;
        for (int i = 0; i < count; ++i) {
            if (i % 1000 % 3 != 0) continue;
            ASSERT_LT(row, rows.rows());
            const QByteArray name = i % 5 == 0 ? QByteArray() : "nome " + QByteArray::number(i);
            const QByteArray key = QByteArray::number(i % 1000);
            ASSERT_EQ(rows.cell(row, 0), name) << i;
            ASSERT_EQ(rows.cell(row, 1), name + ' ' + key) << i;
            if (!fieldsOnly) {
                ASSERT_EQ(rows.cell(row, 2), key.left(1)) << i;
            }
            ++row;
        }
        EXPECT_EQ(rows.rows(), row);
    }
}

}  // namespace
}  // namespace qv
