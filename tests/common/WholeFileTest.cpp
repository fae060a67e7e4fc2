// Whole files reach the disk before they are reported written: the new file
// is synced before it takes the old one's name and the folder after, and a
// sync or a write the disk refuses before the rename is a failed write, for
// every whole-file writer. A link planted in the target's place is replaced,
// never written through; a file the user may not write is left alone; the new
// file keeps the old one's mode, and its group where the writer may give it;
// a file new to the folder takes the folder's.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <utime.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>
#include <QScopeGuard>
#include <fcntl.h>
#include <gtest/gtest.h>

#include "common/files/WholeFile.h"
#include "common/reports/ReportList.h"
#include "common/reports/Spreadsheet.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/ui/print/ReportRenderer.h"
#include "support/FakeSync.h"
#include "support/FakeWrite.h"
#include "support/NamedNewFiles.h"
#include "support/Fakes.h"
#include "support/OfficeGroup.h"
#include "support/Unprivileged.h"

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
         return file.open() && file.write("new file") && Replaced(file.commit());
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

// The rename has happened: the new file is what the next reader finds, and
// the writer says it is written.
TEST_P(WholeFileTest, ARefusedSyncOfTheFolderStillLeavesTheNewFileWritten) {
    sync.refuse = {SyncTarget::Folder};
    EXPECT_TRUE(GetParam().write(target));
    EXPECT_NE(targetBytes(), kOld);
    EXPECT_EQ(files(), QStringList{QStringLiteral("file.out")});
}

// The office protects a file with mode 0444 in a folder everyone writes: it
// is not replaced, and keeps its bytes and mode. A link in its place is
// still replaced, whatever it points to.
TEST_P(WholeFileTest, AFileTheUserMayNotWriteIsLeftAloneButALinkIsReplaced) {
    const QByteArray native = QFile::encodeName(target);
    ASSERT_EQ(::chmod(native.constData(), 0444), 0);
    ASSERT_TRUE(test::Unprivileged::openTo(folder()));
    const QString link = path(QStringLiteral("link.out"));
    ASSERT_TRUE(QFile::link(target, link));
    test::Unprivileged user(folder());
    if (!user.ok()) GTEST_SKIP() << user.why();

    EXPECT_FALSE(GetParam().write(target));
    EXPECT_EQ(targetBytes(), kOld);
    struct stat st {};
    ASSERT_EQ(::lstat(native.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("file.out"), QStringLiteral("link.out")}));

    EXPECT_TRUE(GetParam().write(link));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(targetBytes(), kOld);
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

// A folder shared by the accounts of one office group: the new file stays
// the group's, whoever of them writes it, and takes the old one's permission
// bits only. A set-user-id or set-group-id bit that another account left on
// the old file never comes to the new one: that account could put its own
// program into a file that then runs as the writer, root included. The same
// on a share where the new file has a name while it is written. A writer
// outside the group still gets the file, in a group of its own.
TEST_P(WholeFileTest, TheNewFileKeepsTheOldOnesGroupAndOnlyItsPermissionBits) {
    constexpr gid_t kOffice = test::kOfficeGroup;
    struct Case {
        const char* who;
        bool unprivileged;
        std::vector<gid_t> groups;
        mode_t old;
        mode_t mode;
        gid_t group;
    };
    const Case cases[] = {
        {"root", false, {}, 0640, 0640, kOffice},
        {"root, 0664", false, {}, 0664, 0664, kOffice},
        {"a member of the group, 0664", true, {kOffice}, 0664, 0664, kOffice},
        {"root, set-user-id", false, {}, 04775, 0775, kOffice},
        {"a member, set-user-id", true, {kOffice}, 04775, 0775, kOffice},
        {"root, set-user-id and set-group-id", false, {}, 06777, 0777, kOffice},
        {"a member, set-user-id and set-group-id", true, {kOffice}, 06777, 0777, kOffice},
        {"root, set-group-id", false, {}, 02770, 0770, kOffice},
        {"a member, set-group-id", true, {kOffice}, 02770, 0770, kOffice},
        {"root, sticky", false, {}, 01666, 0666, kOffice},
        {"someone outside the group", true, {}, 0666, 0666, test::Unprivileged::kNobody},
    };
    const QByteArray native = QFile::encodeName(target);
    ASSERT_TRUE(test::Unprivileged::openTo(folder()));
    for (const bool named : {false, true}) {
        std::optional<test::NamedNewFiles> share;
        if (named) share.emplace();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.who) + (named ? ", a named new file" : ""));
            if (::chown(native.constData(), uid_t(-1), kOffice) != 0) GTEST_SKIP() << "the file cannot be given a group";
            ASSERT_EQ(::chmod(native.constData(), c.old), 0);
            {
                std::optional<test::Unprivileged> user;
                if (c.unprivileged) {
                    user.emplace(folder(), c.groups);
                    if (!user->ok()) GTEST_SKIP() << user->why();
                }
                ASSERT_TRUE(GetParam().write(target));
            }
            struct stat st {};
            ASSERT_EQ(::lstat(native.constData(), &st), 0);
            EXPECT_EQ(st.st_gid, c.group);
            EXPECT_EQ(st.st_mode & 07777, c.mode);
        }
    }
}

// On a share without nameless files the new file has a name while it is
// written, and anyone may try to open it by that name and write into what
// becomes the file: it is the writer's alone until the commit gives it the
// old file's permissions or, new to the folder, those the system gives.
TEST_P(WholeFileTest, ANamedNewFileIsTheWritersAloneUntilTheCommit) {
    const QByteArray native = QFile::encodeName(target);
    ASSERT_EQ(::chmod(native.constData(), 0666), 0);
    struct stat st {};
    {
        QFile plain(path(QStringLiteral("plain.out")));  // the mode the system gives
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        ASSERT_EQ(::fstat(plain.handle(), &st), 0);
        ASSERT_TRUE(plain.remove());
    }
    const mode_t systemMode = st.st_mode & 07777;
    test::NamedNewFiles share;
    const QString fresh = path(QStringLiteral("nuovo.out"));
    for (const auto& [file, mode] : {std::pair{target, mode_t(0666)}, std::pair{fresh, systemMode}}) {
        SCOPED_TRACE(file.toStdString());
        std::set<mode_t> whileWritten;  // of the hidden new file, at each write
        setWriteToDisk([&](int fd, const char* data, size_t size, off_t offset) {
            for (const QString& name : files()) {
                struct stat hidden {};
                if (name.startsWith(QLatin1Char('.')) && ::stat(QFile::encodeName(path(name)).constData(), &hidden) == 0)
                    whileWritten.insert(hidden.st_mode & 07777);
            }
            return ::pwrite(fd, data, size, offset);
        });
        const auto real = qScopeGuard([] { setWriteToDisk({}); });
        ASSERT_TRUE(GetParam().write(file));
        EXPECT_EQ(whileWritten, std::set<mode_t>{0600});
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
    EXPECT_EQ(files(), (QStringList{QStringLiteral("file.out"), QStringLiteral("nuovo.out")}));
}

// A file new to a folder shared by the accounts of one office group is the
// group's too, or the next account could not replace it.
TEST_P(WholeFileTest, ANewFileTakesTheFoldersGroupWhereTheWriterBelongsToIt) {
    test::ExpectMadeInTheOfficeGroup(folder(), QStringLiteral("nuovo.out"), GetParam().write);
}

INSTANTIATE_TEST_SUITE_P(Writers, WholeFileTest, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

// A writer killed halfway leaves its named new file: the next start removes
// it once nobody can be writing it, and nothing but the program's own.
TEST_F(WholeFileTest, LeftoversOfKilledWritersAreRemovedOnceStale) {
    struct Case {
        const char* name;
        bool stale;
        bool removed;
    };
    const Case cases[] = {
        {".Clienti.xls.new-a1b2c3", true, true},
        {".unins000.dll.new-zz09zz", true, true},
        {".Cliente.pdf.new-q1w2e3", true, true},
        {".Clienti.xls.new-zzzzzz", false, false},  // may be another's, in the middle of its writing
        {".miei.appunti.new-backup", true, false},  // a user's
        {".file.out.new-a1b2c3", true, false},
        {".Clienti.xls.new-abc", true, false},
        {"Clienti.xls.new-a1b2c3", true, false},
        {".Clienti.pro", true, false},
    };
    const QDateTime old = QDateTime::currentDateTime().addSecs(-2 * 3600);
    QStringList kept = {QStringLiteral("file.out")};
    for (const Case& c : cases) {
        QFile f(path(QLatin1String(c.name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (c.stale) {
            ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        if (!c.removed) kept << QLatin1String(c.name);
    }
    const QString subfolder = path(QStringLiteral(".Magazzino.xls.new-abc123"));
    ASSERT_TRUE(QDir().mkdir(subfolder));
    const utimbuf stale{old.toSecsSinceEpoch(), old.toSecsSinceEpoch()};
    ASSERT_EQ(::utime(QFile::encodeName(subfolder).constData(), &stale), 0);
    RemoveWholeFileLeftovers(folder());
    kept.sort();
    EXPECT_EQ(files(), kept);
    EXPECT_TRUE(QFileInfo(subfolder).isDir());
}

// The outcome of a commit as the disk left it: a refused sync of the new
// file keeps the old one; a refused sync of the folder comes after the
// rename, and the new file is in place.
TEST_F(WholeFileTest, ACommitSaysWhichFileIsInPlace) {
    struct Case {
        std::set<SyncTarget> refused;
        WholeFile::Commit outcome;
        QByteArray inPlace;
    };
    const Case cases[] = {
        {{}, WholeFile::Commit::Done, "new file"},
        {{SyncTarget::FileData}, WholeFile::Commit::OldKept, kOld},
        {{SyncTarget::Folder}, WholeFile::Commit::FolderUnsynced, "new file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        sync.refuse = c.refused;
        ASSERT_EQ(WriteWholeFile(target, "new file"), c.outcome);
        EXPECT_EQ(targetBytes(), c.inPlace);
        EXPECT_EQ(files(), QStringList{QStringLiteral("file.out")});
        sync.refuse.clear();
        ASSERT_EQ(WriteWholeFile(target, kOld), WholeFile::Commit::Done) << "the next case starts from the old file";
    }
}

// A write that failed, even one the caller did not check, ends the writer:
// what follows is not written, and the commit keeps the old file.
TEST_F(WholeFileTest, AFailedWriteIsNeverPublished) {
    struct Case {
        const char* what;
        size_t partial;
    };
    for (const Case& c : {Case{"refused", 0}, Case{"short, then refused", 3}}) {
        SCOPED_TRACE(c.what);
        test::FakeWrite full(2, c.partial);
        WholeFile file(target);
        ASSERT_TRUE(file.open());
        EXPECT_TRUE(file.write("new "));
        (void)file.device().write("file, ");
        (void)file.device().write("then more");
        EXPECT_FALSE(file.write("and the end"));
        EXPECT_EQ(file.commit(), WholeFile::Commit::OldKept);
        EXPECT_EQ(targetBytes(), kOld);
        EXPECT_EQ(files(), QStringList{QStringLiteral("file.out")});
    }
}

// A large file is sent to the disk while it is written. A write error the
// disk meets there is reported once, to that wait: it fails the writer, and
// the old file stays (the final sync would find nothing wrong). A file system
// that cannot send ranges only loses the head start.
TEST_F(WholeFileTest, AnErrorMetWhileALargeFileIsSentAheadIsNeverPublished) {
    struct Case {
        const char* what;
        int error;
        WholeFile::Commit outcome;
    };
    const QByteArray block(1 << 20, 'x');
    for (const Case& c : {Case{"write error", EIO, WholeFile::Commit::OldKept},
                          Case{"no room on a share", EDQUOT, WholeFile::Commit::OldKept},
                          Case{"not supported", EINVAL, WholeFile::Commit::Done}}) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(WriteWholeFile(target, kOld), WholeFile::Commit::Done);
        int waits = 0;
        setSendRangeToDisk([&](int, off_t, off_t, unsigned flags) {
            if (!(flags & SYNC_FILE_RANGE_WAIT_AFTER)) return 0;
            ++waits;
            errno = c.error;
            return -1;
        });
        const auto real = qScopeGuard([] { setSendRangeToDisk({}); });
        WholeFile file(target);
        ASSERT_TRUE(file.open());
        // Enough for the writer to wait for what it sent first.
        bool written = true;
        for (int mb = 0; mb < 96 && written; ++mb) written = file.write(block);
        EXPECT_GT(waits, 0);
        EXPECT_EQ(written, c.outcome == WholeFile::Commit::Done);
        EXPECT_EQ(file.commit(), c.outcome);
        if (c.outcome == WholeFile::Commit::OldKept) EXPECT_EQ(targetBytes(), kOld);
        else EXPECT_EQ(QFileInfo(target).size(), qint64(96) << 20);
        EXPECT_EQ(files(), QStringList{QStringLiteral("file.out")});
    }
}

// A writer killed halfway leaves the old file and nothing else: the new file
// has no name until it is complete.
TEST_F(WholeFileTest, AWriterKilledHalfwayLeavesNoTemporaryFile) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sync.onSync = [](SyncTarget) { ::raise(SIGKILL); };
        WholeFile file(target);
        (void)(file.open() && file.write("new file") && Replaced(file.commit()));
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
