// The spreadsheet file byte for byte, and the export command's questions and
// failure paths.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/reports/SpreadsheetGrid.h"
#include "common/ui/lists/ExcelExport.h"
#include "support/FakeSync.h"
#include "support/Fakes.h"
#include "support/WritesFail.h"

namespace qv {
namespace {

// An empty array stands for a file that could not be opened, so a missing reference or output
// shows up as a mismatch.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file SaveSpreadsheet writes; empty when it reports a failure.
QByteArray savedBytes(const SpreadsheetSpec& spec, const QAbstractItemModel& grid) {
    // The folder and the file in it are removed on return, after the bytes have been read.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.xls"));
    return SaveSpreadsheet(out, spec, grid) ? readAll(out) : QByteArray();
}

// Gives the file name, the sheet's title and the exported columns, each a header with its width.
// Only two columns are listed, so further grid columns stay out of the file.
SpreadsheetSpec smallSpec() {
    return {QStringLiteral("Prova.xls"),
            QStringLiteral("Riepilogo & prove"),
            {{QStringLiteral(" Cognome e nome "), 250}, {QStringLiteral("Note"), 300}}};
}

// Column 0 holds row numbers, column 3 is not exported.
void fillSmall(SpreadsheetGridModel& grid) {
    grid.startFill();
    // The values fill the columns after the row numbers. The first needs outer blanks trimmed and
    // accents written as single bytes, and the second needs every HTML special character escaped.
    grid.appendRow({QStringLiteral("  Città à € "), QStringLiteral("a<b & \"c\" > d"), QStringLiteral("non esportata")});
    grid.appendRow({QStringLiteral("Ωmega\t"), QString(), QString()});
    grid.finishFill();
}

// The reference file fixes every byte; the checks after it spell out the parts that matter when it
// must change.
TEST(Spreadsheet, SmallExportMatchesTheReferenceFileByteForByte) {
    SpreadsheetGridModel grid({QStringLiteral("N."), QStringLiteral("Nome"), QStringLiteral("Note"), QStringLiteral("X")});
    fillSmall(grid);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("Prova.xls"));
    ASSERT_TRUE(SaveSpreadsheet(out, smallSpec(), grid));
    const QByteArray bytes = readAll(out);
    const QByteArray golden = readAll(qEnvironmentVariable("QV_TEST_DATA") + QStringLiteral("/excel/Prova.xls"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(bytes, golden);
    // What the reference fixes, spelled out.
    EXPECT_TRUE(bytes.startsWith("<html xmlns:o="));
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_TRUE(bytes.contains("xmlns=\"http://www.w3.org/TR/REC-html40\">"));
    // Headers keep their outer blanks, while the cell "  Città à € " is written trimmed, each
    // character as one byte.
    EXPECT_TRUE(bytes.contains("width=250> Cognome e nome </td>"));
    EXPECT_TRUE(bytes.contains("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">Citt\xE0 \xE0 \x80</td>"));
    EXPECT_TRUE(bytes.contains("a&lt;b &amp; &quot;c&quot; &gt; d"));
    // "Ωmega" has no single-byte form, so Ω becomes "?", and the trailing tab is trimmed away.
    EXPECT_TRUE(bytes.contains(">?mega</td>"));
    EXPECT_FALSE(bytes.contains("esportata"));
    EXPECT_TRUE(bytes.endsWith("</table></body></html>"));
}

// Values typed or pasted with line breaks or tabs: the file stays one line.
TEST(Spreadsheet, BreaksAndTabsInsideTextsAreWrittenAsBlanks) {
    SpreadsheetGridModel grid({QStringLiteral("N."), QStringLiteral("A"), QStringLiteral("B")});
    grid.startFill();
    // Each CR, LF and tab becomes one blank, so "\r\n" gives two blanks, as the header "Nome  "
    // shows. The sheet title is cleaned the same way.
    grid.appendRow({QStringLiteral("riga uno\r\nriga due"), QStringLiteral("a\tb\rc\nd")});
    grid.finishFill();
    const SpreadsheetSpec spec{QStringLiteral("x.xls"), QStringLiteral("Foglio\n1"),
                               {{QStringLiteral("Nome\r\n"), 250}, {QStringLiteral("Note"), 300}}};
    const QByteArray bytes = savedBytes(spec, grid);
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_FALSE(bytes.contains('\t'));
    EXPECT_TRUE(bytes.contains("<x:Name>Foglio 1</x:Name>"));
    EXPECT_TRUE(bytes.contains("width=250>Nome  </td>"));
    EXPECT_TRUE(bytes.contains(">riga uno  riga due</td><td style=\"text-align: left;\" sdnum=\"1040;0;@\">a b c d</td>"));
}

// A disk that fills during the export: the call fails and the previous file
// stays as it was, never replaced by a cut one.
TEST(Spreadsheet, AFullDiskFailsAndKeepsTheOldFile) {
    SpreadsheetGridModel grid({QStringLiteral("N."), QStringLiteral("Nome"), QStringLiteral("Note"), QStringLiteral("X")});
    grid.startFill();
    for (int i = 0; i < 100; ++i) grid.appendRow({QStringLiteral("Cliente %1").arg(i), QStringLiteral("nota"), {}});
    grid.finishFill();
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.xls"));
    {
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old export");
    }
    bool saved = true;
    {
        // The failing writes are confined to this block, which closes before the file is read
        // back.
        test::WritesFail fail(4096);
        saved = SaveSpreadsheet(out, smallSpec(), grid);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readAll(out), QByteArray("old export"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left";
}

// A grid large enough to be encoded in several batches on several threads:
// every row once, in the grid's order; a stop asked for meanwhile leaves the
// old file as it was.
TEST(Spreadsheet, LargeGridsKeepTheirRowOrderAndAStopKeepsTheOldFile) {
    SpreadsheetGridModel grid({QStringLiteral("N."), QStringLiteral("Nome"), QStringLiteral("Note")});
    // The Note values run from "<0>" to "<6>" by i % 7. After the sort on column 2, the "<0>" rows
    // come first in fill order, so row 0 is i = 0 and row 1 is i = 7, with row numbers 1 and 8.
    grid.startFill(30000);
    for (int i = 0; i < 30000; ++i) grid.appendRow({QStringLiteral("r%1").arg(i), QStringLiteral("<%1>").arg(i % 7)});
    grid.finishFill();
    grid.sortByColumn(2);  // rows travel whole; ties keep their order
    const QByteArray bytes = savedBytes(smallSpec(), grid);
    // One header row plus 30000 data rows.
    EXPECT_EQ(bytes.count("<tr>"), 30001);
    qsizetype at = 0;
    // Every 997th row's Nome cell, followed by the start of its escaped Note cell, must appear
    // strictly after the previous sample. That holds only if the batches were written in the
    // grid's order, and starting from 0 also places row 0 after the header.
    for (int r = 0; r < grid.rowCount(); r += 997) {
        const QByteArray cell = ">" + grid.cell(r, 1).toLatin1() + "</td><td style=\"text-align: left;\" sdnum=\"1040;0;@\">&lt;";
        const qsizetype next = bytes.indexOf(cell, at);
        ASSERT_GT(next, at) << "row " << r;
        at = next;
    }
    EXPECT_EQ(grid.cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(grid.cell(1, 0), QStringLiteral("8")) << "the second row with <0>";

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.xls"));
    {
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old export");
    }
    FillProgress stop;
    // The stop is asked for before the call, so SaveSpreadsheet throws FillCancelled, and the old
    // file must outlast the throw.
    stop.cancel();
    EXPECT_THROW(SaveSpreadsheet(out, smallSpec(), grid, &stop), FillCancelled);
    EXPECT_EQ(readAll(out), QByteArray("old export"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file is left";
}

// A grid that was never filled still gives the header row, closed by the usual ending.
TEST(Spreadsheet, EmptyGridWritesTheHeaderRowOnly) {
    SpreadsheetGridModel grid({QStringLiteral("N."), QStringLiteral("A"), QStringLiteral("B")});
    const QByteArray bytes = savedBytes(smallSpec(), grid);
    EXPECT_EQ(bytes.count("<tr>"), 1);
    EXPECT_TRUE(bytes.endsWith("Note</td></tr></table></body></html>"));
}

class ExportTest : public test::SeamTest {
protected:
    ExportTest() { fillSmall(grid); }
    SpreadsheetGridModel grid{{QStringLiteral("N."), QStringLiteral("Nome"), QStringLiteral("Note")}};
};

TEST_F(ExportTest, NoAtTheFirstQuestionWritesNothing) {
    // Each export first asks whether to export and, after writing, whether to open the file; the
    // answers are used in order.
    dialogs.confirmAnswers = {false};
    ExportGridToExcel(nullptr, smallSpec(), grid);
    EXPECT_EQ(dialogs.confirmations, QStringList{kExportQuestion});
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Prova.xls"))));
}

TEST_F(ExportTest, TheFileIsOpenedUnlessTheSecondAnswerIsNo) {
    // The first export gets yes, then no to opening, so the file is written but not opened. The
    // second gets yes twice, so the file is opened once.
    dialogs.confirmAnswers = {true, false, true, true};
    ExportGridToExcel(nullptr, smallSpec(), grid);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Prova.xls"))));
    EXPECT_TRUE(desktop.opened.isEmpty());
    ExportGridToExcel(nullptr, smallSpec(), grid);
    EXPECT_EQ(dialogs.confirmations,
              (QStringList{kExportQuestion, kExportDoneQuestion, kExportQuestion, kExportDoneQuestion}));
    EXPECT_EQ(desktop.opened, QStringList{path(QStringLiteral("Prova.xls"))});
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ExportTest, UnwritableTargetShowsTheFailureBoxAndNoSecondQuestion) {
    // A folder under the file's name makes the write fail, so the failure box is shown and the
    // question about opening is never asked.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Prova.xls"))));  // a folder where the file goes
    dialogs.confirmAnswers = {true};
    ExportGridToExcel(nullptr, smallSpec(), grid);
    EXPECT_EQ(dialogs.confirmations, QStringList{kExportQuestion});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last(), (test::Message{MessageKind::Plain, kExportFailedMessage}));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// A file the disk refused to sync is no export: the same failure box.
TEST_F(ExportTest, ARefusedSyncShowsTheFailureBox) {
    test::FakeSync sync;
    // Refusing to sync the file data fails the export after writing, and no file is left under the
    // target name.
    sync.refuse = {SyncTarget::FileData};
    dialogs.confirmAnswers = {true};
    ExportGridToExcel(nullptr, smallSpec(), grid);
    EXPECT_EQ(dialogs.confirmations, QStringList{kExportQuestion});
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Plain, kExportFailedMessage}}));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Prova.xls"))));
}

}  // namespace
}  // namespace qv
