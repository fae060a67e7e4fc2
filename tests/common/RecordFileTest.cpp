// The record file: open-or-create, reading, checked writes, locked appends.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "common/records/ArchiveError.h"
#include "common/records/CustomerRecord.h"
#include "common/records/RecordFile.h"
#include "support/FakeSync.h"
#include "support/FakeWrite.h"
#include "support/Fakes.h"
#include "support/OfficeGroup.h"
#include "support/Processes.h"

namespace qv {
namespace {

constexpr qint64 kSize = kCustomerLayout.size();

class RecordFileTest : public test::SeamTest {
protected:
    RecordBuffer customer(const QString& name) {
        RecordBuffer r(kCustomerLayout);
        r.setText(customer::Cliente, name);
        r.setText(customer::CodFisc, name.left(16));
        return r;
    }
    QByteArray fileBytes() {
        QFile f(path(kCustomerFileName));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Whether a second workstation would find the file locked now: a process
    // of its own tries the classic lock another program would take.
    bool lockedForAnotherProcess() {
        const QByteArray native = QFile::encodeName(path(kCustomerFileName));
        return test::RunInProcesses(1, [&native](int) {
            const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            return fd >= 0 && ::fcntl(fd, F_SETLK, &lock) != 0 && (errno == EAGAIN || errno == EACCES);
        });
    }
    void writeBytes(const QByteArray& bytes) {
        QFile f(path(kCustomerFileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
};

TEST_F(RecordFileTest, AMissingFileIsCreatedEmptyEvenByAReader) {
    RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
    EXPECT_EQ(file.count(), 0);
    file.close();
    EXPECT_TRUE(QFileInfo::exists(path(kCustomerFileName)));
    EXPECT_EQ(QFileInfo(path(kCustomerFileName)).size(), 0);
}

// A register the first look of one account creates is the office group's,
// so that every other account of the group can save in it.
TEST_F(RecordFileTest, ANewRegisterTakesTheFoldersGroupWhereTheWriterBelongsToIt) {
    test::ExpectMadeInTheOfficeGroup(folder(), kCustomerFileName, [](const QString& path) {
        RecordFile file(path, kCustomerLayout);
        file.close();
        return true;
    });
}

TEST_F(RecordFileTest, AFileThatCannotBeOpenedForWritingIsAFailure) {
    ASSERT_TRUE(QDir(folder()).mkdir(kCustomerFileName));
    EXPECT_THROW(RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout), ArchiveError);
    EXPECT_TRUE(QFileInfo(path(kCustomerFileName)).isDir()) << "never recreated";
}

TEST_F(RecordFileTest, AppendOverwriteAndReadKeepRecordNumbers) {
    RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
    EXPECT_EQ(file.append(customer("Primo")), 1);
    EXPECT_EQ(file.append(customer("Secondo")), 2);
    EXPECT_EQ(file.position(), 2);
    EXPECT_EQ(file.overwrite(0, customer("Uno")), 1);
    EXPECT_EQ(file.position(), 1);

    RecordBuffer r(kCustomerLayout);
    EXPECT_EQ(file.read(1, r), 2);
    EXPECT_EQ(r.text(customer::Cliente), QStringLiteral("Secondo"));
    file.read(0, r);
    EXPECT_EQ(r.text(customer::Cliente), QStringLiteral("Uno"));
    EXPECT_THROW(file.read(2, r), ArchiveError);
    EXPECT_THROW(file.overwrite(-1, r), ArchiveError) << "position label 0";
    EXPECT_EQ(QFileInfo(path(kCustomerFileName)).size(), 2 * kSize);
}

TEST_F(RecordFileTest, OverwritingPastTheEndLeavesEmptyRecordsInBetween) {
    writeBytes(QByteArray(10 * kSize, '\x7f'));
    RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
    EXPECT_EQ(file.overwrite(11, customer("Dodici")), 12);
    EXPECT_EQ(file.count(), 12);
    RecordBuffer r(kCustomerLayout);
    file.read(10, r);
    EXPECT_EQ(r.bytes(), QByteArray(kSize, '\0'));
    file.read(11, r);
    EXPECT_EQ(r.text(customer::Cliente), QStringLiteral("Dodici"));
}

TEST_F(RecordFileTest, APartialTailIsNotCountedAndTheNextAppendOverwritesIt) {
    const QByteArray two = QByteArray(kSize, 'a') + QByteArray(kSize, 'b');
    writeBytes(two + QByteArray(100, 'c'));
    RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
    EXPECT_EQ(file.count(), 2);
    qint64 visited = 0;
    file.scan([&](qint64 index, const char* rec) {
        EXPECT_EQ(index, visited++);
        EXPECT_EQ(rec[0], index == 0 ? 'a' : 'b');
    });
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(file.append(customer("Terzo")), 3);
    file.close();
    const QByteArray bytes = fileBytes();
    ASSERT_EQ(bytes.size(), 3 * kSize);
    EXPECT_EQ(bytes.left(2 * kSize), two);
}

// The folder is shared: a link planted in a register's place, or anything
// else that is not a plain file, is refused at the opening, and neither the
// file it points to nor a new file there is touched.
TEST_F(RecordFileTest, ALinkOrAnythingButAPlainFileIsNoRecordFile) {
    QTemporaryDir outside;
    const QString important = outside.filePath(QStringLiteral("importante"));
    {
        QFile f(important);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dati di qualcun altro");
    }
    const QString missing = outside.filePath(QStringLiteral("mancante"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("Tubo.pro"))).constData(), 0666), 0);
    const std::pair<QString, QString> links[] = {{kCustomerFileName, important}, {QStringLiteral("Nuovo.pro"), missing}};
    for (const auto& [name, target] : links) {
        ASSERT_TRUE(QFile::link(target, path(name)));
        EXPECT_THROW(RecordFile::OpenOrCreate(name, kCustomerLayout), ArchiveError) << name.toStdString();
        EXPECT_TRUE(QFileInfo(path(name)).isSymLink());
    }
    EXPECT_THROW(RecordFile::OpenOrCreate(QStringLiteral("Tubo.pro"), kCustomerLayout), ArchiveError) << "a pipe";
    QFile f(important);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("dati di qualcun altro"));
    EXPECT_FALSE(QFileInfo::exists(missing)) << "never created through the link";
}

// A write or a sync the disk does not take fails the save and leaves the
// file byte for byte as it was: an append is cut off again (a crash's
// partial tail put back as it was), an overwrite or an update gets the old
// record back, an overwrite past the end the old size. Afterwards the next
// append still takes the number the failed one would have had.
TEST_F(RecordFileTest, AFailedWriteOrSyncLeavesTheFileAsItWas) {
    enum Fault { NoRoom, Short, RefusedSync };
    struct Case {
        const char* what;
        bool tail;  // a partial record left by a crash at the end
        Fault fault;
        int failAt;  // which write fails
        std::function<void(RecordFile&, const RecordBuffer&)> save;
    };
    const auto append = [](RecordFile& f, const RecordBuffer& r) { f.append(r); };
    const auto overwrite = [](qint64 i) { return [i](RecordFile& f, const RecordBuffer& r) { f.overwrite(i, r); }; };
    const auto update = [](RecordFile& f, const RecordBuffer& r) {
        f.update(1, [&](RecordBuffer& old) {
            old.assign(r.constData());
            return true;
        });
    };
    const Case cases[] = {
        {"append, no room", false, NoRoom, 1, append},
        {"append, short write", false, Short, 1, append},
        {"append over a partial tail, short write", true, Short, 1, append},
        {"append over a partial tail, refused sync", true, RefusedSync, 0, append},
        {"overwrite, failed write", false, NoRoom, 1, overwrite(0)},
        {"overwrite, short write", true, Short, 1, overwrite(1)},
        {"overwrite, refused sync", false, RefusedSync, 0, overwrite(1)},
        {"overwrite past the end, no room in the gap", true, Short, 2, overwrite(5)},
        {"overwrite past the end, no room for the record", false, NoRoom, 4, overwrite(5)},
        {"overwrite past the end, refused sync", true, RefusedSync, 0, overwrite(5)},
        {"update, short write", false, Short, 1, update},
        {"update, refused sync", false, RefusedSync, 0, update},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = QByteArray(kSize, 'a') + QByteArray(kSize, 'b') + (c.tail ? QByteArray(100, 'c') : "");
        writeBytes(before);
        RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
        RecordBuffer r(kCustomerLayout);
        file.read(1, r);
        {
            std::optional<test::FakeWrite> write;
            test::FakeSync sync;
            if (c.fault == RefusedSync) sync.refuse = {SyncTarget::FileData};
            else write.emplace(c.failAt, c.fault == Short ? 1000 : 0);
            EXPECT_THROW(c.save(file, customer("Perso")), ArchiveError);
        }
        EXPECT_EQ(fileBytes(), before);
        EXPECT_EQ(file.position(), 2);
        EXPECT_EQ(file.append(customer("Terzo")), 3);
    }
}

// Each write is synced before it returns, once; a file the opening creates
// has its folder synced too, so that its name survives with its records.
TEST_F(RecordFileTest, WritesAndANewFileNameAreSyncedBeforeTheyReturn) {
    test::FakeSync sync;
    RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
    EXPECT_EQ(sync.calls, std::vector<SyncTarget>{SyncTarget::Folder});
    file.append(customer("Primo"));
    file.overwrite(3, customer("Quarto"));
    file.close();
    EXPECT_EQ(sync.calls, (std::vector<SyncTarget>{SyncTarget::Folder, SyncTarget::FileData, SyncTarget::FileData}));

    sync.calls.clear();
    RecordFile again = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
    RecordBuffer r(kCustomerLayout);
    again.read(0, r);
    EXPECT_TRUE(sync.calls.empty()) << "opening an existing file or reading syncs nothing";
}

// A sync the disk refuses fails the write: nothing moves, and an append is
// cut off again (the next append takes the same number). A new file's name
// that is not kept fails the opening.
TEST_F(RecordFileTest, ARefusedSyncIsAFailedWrite) {
    writeBytes(QByteArray(2 * kSize, 'a'));
    test::FakeSync sync;
    sync.refuse = {SyncTarget::FileData, SyncTarget::Folder};
    RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
    RecordBuffer r(kCustomerLayout);
    file.read(1, r);
    EXPECT_THROW(file.append(customer("Perso")), ArchiveError);
    EXPECT_EQ(file.count(), 2);
    EXPECT_THROW(file.overwrite(0, customer("Perso")), ArchiveError);
    EXPECT_EQ(file.position(), 2);
    EXPECT_THROW(RecordFile(path(QStringLiteral("Nuovo.pro")), kCustomerLayout), ArchiveError)
        << "a new file whose name is not kept";
    sync.refuse.clear();
    EXPECT_EQ(file.append(customer("Terzo")), 3);
}

// Two processes appending at once: every record lands whole, none shares a
// number with another.
TEST_F(RecordFileTest, ConcurrentAppendsFromTwoProcessesLoseAndTearNothing) {
    constexpr int kEach = 1000;
    RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout).close();
    ASSERT_TRUE(test::RunInProcesses(2, [](int c) {
        for (int i = 0; i < kEach; ++i) {
            RecordBuffer r(kCustomerLayout);
            const QString tag = QStringLiteral("%1-%2").arg(c).arg(i);
            for (int f = 0; f < customer::FieldCount; ++f) r.setText(f, tag);
            RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout).append(r);
        }
        return true;
    }));
    ASSERT_EQ(QFileInfo(path(kCustomerFileName)).size(), 2 * kEach * kSize);
    std::set<QString> tags;
    RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
    RecordBuffer r(kCustomerLayout);
    file.scan([&](qint64, const char* rec) {
        r.assign(rec);
        const QString tag = r.text(0);
        for (int f = 1; f < customer::FieldCount; ++f) ASSERT_EQ(r.text(f), tag.left(kCustomerLayout.width(f))) << "torn record";
        tags.insert(tag);
    });
    EXPECT_EQ(tags.size(), static_cast<size_t>(2 * kEach));
}

// The lock of a write holds while the program opens and closes the same file
// elsewhere (a parted scan, a reload, a chart on another thread): it belongs
// to the write's own handle, not to the process. Otherwise a second
// workstation could append into the same slot meanwhile.
TEST_F(RecordFileTest, TheWriteLockHoldsWhileAnotherHandleOnTheFileIsOpenedAndClosed) {
    using WhileLocked = std::function<void()>;
    const struct {
        const char* what;
        std::function<void(RecordFile&, const WhileLocked&)> write;
    } writes[] = {
        {"an append, during its sync",
         [this](RecordFile& file, const WhileLocked& whileLocked) {
             test::FakeSync sync;
             sync.onSync = [&](SyncTarget) { whileLocked(); };
             file.append(customer("Nuovo"));
         }},
        {"an overwrite, during its sync",
         [this](RecordFile& file, const WhileLocked& whileLocked) {
             test::FakeSync sync;
             sync.onSync = [&](SyncTarget) { whileLocked(); };
             file.overwrite(0, customer("Cambiato"));
         }},
        {"an update, during its change",
         [](RecordFile& file, const WhileLocked& whileLocked) {
             file.update(0, [&](RecordBuffer& r) {
                 whileLocked();
                 r.setText(customer::Note, QStringLiteral("cambiato"));
                 return true;
             });
         }},
    };
    RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
    file.append(customer("Primo"));
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        int checked = 0;
        w.write(file, [&] {
            ++checked;
            EXPECT_TRUE(lockedForAnotherProcess());
            RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout).close();
            EXPECT_TRUE(lockedForAnotherProcess()) << "after a second record file was closed";
            QFile reader(path(kCustomerFileName));
            ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
            reader.close();
            EXPECT_TRUE(lockedForAnotherProcess()) << "after a plain reader was closed";
        });
        EXPECT_EQ(checked, 1);
        EXPECT_FALSE(lockedForAnotherProcess()) << "released when the write ends";
    }
}

// An update reads, changes and writes one record back under the lock; a
// change that declines writes and syncs nothing, one that throws leaves the
// record as it was and the lock free.
TEST_F(RecordFileTest, UpdateRewritesOneRecordOrNothing) {
    RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
    file.append(customer("Primo"));
    file.append(customer("Secondo"));
    test::FakeSync sync;
    EXPECT_TRUE(file.update(1, [](RecordBuffer& r) {
        EXPECT_EQ(r.text(customer::Cliente), QStringLiteral("Secondo"));
        r.setText(customer::Note, QStringLiteral("cambiato"));
        return true;
    }));
    EXPECT_EQ(sync.calls, std::vector<SyncTarget>{SyncTarget::FileData});
    EXPECT_EQ(file.position(), 2);
    const QByteArray before = fileBytes();
    EXPECT_FALSE(file.update(0, [](RecordBuffer& r) {
        r.setText(customer::Note, QStringLiteral("non scritto"));
        return false;
    }));
    EXPECT_THROW(file.update(0, [](RecordBuffer&) -> bool { throw ArchiveError(QStringLiteral("no")); }), ArchiveError);
    EXPECT_THROW(file.update(2, [](RecordBuffer&) { return true; }), ArchiveError) << "no record 3";
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(sync.calls.size(), 1u);
    RecordBuffer r(kCustomerLayout);
    file.read(1, r);
    EXPECT_EQ(r.text(customer::Note), QStringLiteral("cambiato"));
    EXPECT_EQ(r.text(customer::Cliente), QStringLiteral("Secondo"));
}

// Two processes each adding one to the same record's counter many times: the
// lock makes every read see the other's last write, so no addition is lost.
TEST_F(RecordFileTest, ConcurrentUpdatesFromTwoProcessesLoseNoChange) {
    constexpr int kEach = 300;
    {
        RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
        RecordBuffer r = customer("Contatore");
        r.setText(customer::Note, QStringLiteral("0"));
        file.append(r);
        file.close();
    }
    ASSERT_TRUE(test::RunInProcesses(2, [](int) {
        for (int i = 0; i < kEach; ++i) {
            RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout).update(0, [](RecordBuffer& r) {
                r.setText(customer::Note, QString::number(r.text(customer::Note).toInt() + 1));
                return true;
            });
        }
        return true;
    }));
    RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
    RecordBuffer r(kCustomerLayout);
    file.read(0, r);
    EXPECT_EQ(r.text(customer::Note), QString::number(2 * kEach));
}

}  // namespace
}  // namespace qv
