// Whole files reach the disk before they are reported written: the new file
// is synced before it takes the old one's name and the folder after, and a
// sync the disk refuses is a failed write, for every whole-file writer.
#include <QDir>
#include <QFile>

#include <functional>
#include <gtest/gtest.h>

#include "common/ReportList.h"
#include "common/Spreadsheet.h"
#include "common/SpreadsheetGrid.h"
#include "common/WholeFile.h"
#include "common/ui/ReportRenderer.h"
#include "support/FakeSync.h"
#include "support/Fakes.h"

namespace qv {
namespace {

const QByteArray kOld = "old file";

struct Writer {
    const char* name;
    std::function<bool(const QString& path)> write;
};

void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

const Writer kWriters[] = {
    {"CommitWholeFile",
     [](const QString& path) {
         QSaveFile file(path);
         return OpenWholeFile(file) && file.write("new file") == 8 && CommitWholeFile(file);
     }},
    {"SaveSpreadsheet",
     [](const QString& path) {
         SpreadsheetGridModel grid({QStringLiteral("N."), QStringLiteral("Nome")});
         grid.startFill();
         grid.appendRow({QStringLiteral("Rossi")});
         grid.finishFill();
         return SaveSpreadsheet(path, {QStringLiteral("x.xls"), QStringLiteral("Foglio"), {{QStringLiteral("Nome"), 100}}},
                                grid);
     }},
    {"WriteReportPdf",
     [](const QString& path) {
         return WriteReportPdf(BuildListReport(QStringLiteral("Titolo"), {QStringLiteral("riga")}, {}), path);
     }},
};

class WholeFileTest : public test::SeamTest, public ::testing::WithParamInterface<Writer> {
protected:
    WholeFileTest() {
        QFile f(target);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOld);
    }
    QByteArray targetBytes() const {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden); }

    const QString target = path(QStringLiteral("file.out"));
    test::FakeSync sync;
};

TEST_P(WholeFileTest, TheNewFileIsSyncedBeforeTheRenameAndTheFolderAfter) {
    std::vector<QByteArray> seen;  // the target's bytes at each sync
    sync.onSync = [&](SyncTarget) { seen.push_back(targetBytes()); };
    ASSERT_TRUE(GetParam().write(target));
    EXPECT_EQ(sync.calls, (std::vector<SyncTarget>{SyncTarget::FileData, SyncTarget::Folder}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], kOld) << "synced before the rename";
    EXPECT_NE(seen[1], kOld) << "the folder synced after it";
    EXPECT_EQ(seen[1], targetBytes());
}

TEST_P(WholeFileTest, ARefusedSyncOfTheNewFileFailsAndKeepsTheOldOne) {
    sync.refuse = {SyncTarget::FileData};
    EXPECT_FALSE(GetParam().write(target));
    EXPECT_EQ(targetBytes(), kOld);
    EXPECT_EQ(files(), QStringList{QStringLiteral("file.out")}) << "no temporary file is left";
}

// The rename has happened, but its name may not survive: no success either.
TEST_P(WholeFileTest, ARefusedSyncOfTheFolderFails) {
    sync.refuse = {SyncTarget::Folder};
    EXPECT_FALSE(GetParam().write(target));
}

INSTANTIATE_TEST_SUITE_P(Writers, WholeFileTest, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv
