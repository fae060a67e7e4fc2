// Whole files reach the disk before they are reported written: the new file
// is synced before it takes the old one's name and the folder after, and a
// sync the disk refuses is a failed write, for every whole-file writer. A
// link planted in the target's place is replaced, never written through.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    {"WholeFile",
     [](const QString& path) {
         WholeFile file(path);
         return file.open() && file.write("new file") && file.commit();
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

// The folder is shared: whoever plants a link in the target's place gets it
// replaced by the new file, and the file it points to stays as it was.
TEST_P(WholeFileTest, ALinkInTheTargetsPlaceIsReplacedAndItsFileLeftAlone) {
    QTemporaryDir outside;
    const QString important = outside.filePath(QStringLiteral("importante"));
    {
        QFile f(important);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kOld);
    }
    ASSERT_TRUE(QFile::remove(target));
    ASSERT_TRUE(QFile::link(important, target));
    ASSERT_TRUE(GetParam().write(target));
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_TRUE(QFileInfo(target).isFile());
    EXPECT_NE(targetBytes(), kOld);
    QFile f(important);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kOld);
    EXPECT_EQ(files(), QStringList{QStringLiteral("file.out")});
}

// Who may read the old file may read the new one, no more.
TEST_P(WholeFileTest, TheNewFileKeepsTheOldOnesPermissions) {
    const QByteArray native = QFile::encodeName(target);
    ASSERT_EQ(::chmod(native.constData(), 0640), 0);
    ASSERT_TRUE(GetParam().write(target));
    struct stat st {};
    ASSERT_EQ(::lstat(native.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

INSTANTIATE_TEST_SUITE_P(Writers, WholeFileTest, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

// Where files cannot be nameless, a writer killed halfway leaves its named
// new file: the next start removes it once nobody can be writing it, and
// nothing else.
TEST_F(WholeFileTest, LeftoversOfKilledWritersAreRemovedOnceStale) {
    const QStringList names = {QStringLiteral(".file.out.new-a1b2c3"), QStringLiteral(".file.out.new-zzzzzz"),
                               QStringLiteral(".file.out.new-abc"), QStringLiteral("file.out.new-a1b2c3"),
                               QStringLiteral(".Clienti.pro")};
    const QDateTime old = QDateTime::currentDateTime().addSecs(-2 * 3600);
    for (const QString& name : names) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (name != names[1]) {
            ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
    }
    RemoveWholeFileLeftovers(folder());
    QStringList kept = names.mid(1);
    kept << QStringLiteral("file.out");
    kept.sort();
    EXPECT_EQ(files(), kept) << "a fresh one may be another's, in the middle of its writing";
}

// A writer killed halfway leaves the old file and nothing else: the new file
// has no name until it is complete.
TEST_F(WholeFileTest, AWriterKilledHalfwayLeavesNoTemporaryFile) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sync.onSync = [](SyncTarget) { ::raise(SIGKILL); };
        WholeFile file(target);
        (void)(file.open() && file.write("new file") && file.commit());
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(targetBytes(), kOld);
    EXPECT_EQ(files(), QStringList{QStringLiteral("file.out")});
}

}  // namespace
}  // namespace qv
