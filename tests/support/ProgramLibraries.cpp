/*
 * Tries each way a program library can be missing or broken by running the current test again in a
 * fresh child process. The parent makes one temporary folder per plant, puts the plant there under
 * the library's file name, and starts the child with two environment variables: the plant's index
 * and the folder. The child sees the plant variable, points the program's library folder at that
 * folder, runs the check, and clears the folder again. `loaded` looks through this process's
 * memory map.
 */
#include "support/ProgramLibraries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <vector>
#include <sys/stat.h>

#include "support/FreshProcess.h"

namespace qv::test {

namespace {

// Tell the child which plant to check, and where.
constexpr char kPlantVariable[] = "QV_TEST_LIBRARY_PLANT";
// Read back by the child to find the temporary folder holding the plant.
constexpr char kFolderVariable[] = "QV_TEST_LIBRARY_FOLDER";

bool plantNothing(const QString&) { return true; }
bool plantFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }
bool plantFolder(const QString& path) { return QDir().mkdir(path); }
bool plantJunk(const QString& path) {
    QFile file(path);
    // 14 is the byte count of "not a library\n", so a short write counts as a failed plant.
    return file.open(QIODevice::WriteOnly) && file.write("not a library\n") == 14;
}

// This test run alone in a child process, which must end and pass.
void runInChild(const LibraryPlant& plant, int index, const QString& folder) {
    // Rerun as "Suite.Name", so the child runs only this test.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const ChildRun run = RunTestAlone(
        QStringLiteral("%1.%2").arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name())),
        {{QLatin1String(kPlantVariable), QString::number(index)}, {QLatin1String(kFolderVariable), folder}});
    EXPECT_TRUE(run.ended) << plant.what << ": still running after a minute, stopped";
    EXPECT_TRUE(run.passed) << plant.what << ", the child's run:\n" << run.output.constData();
}

const std::vector<LibraryPlant>& LibraryPlants() {
    static const std::vector<LibraryPlant> plants = {
        {"no file", LibraryState::Missing, plantNothing},
        {"a FIFO", LibraryState::Unusable, plantFifo},
        {"a folder", LibraryState::Unusable, plantFolder},
        {"a few bytes of junk", LibraryState::Unusable, plantJunk},
    };
    return plants;
}

}  // namespace

void ForEachLibraryPlant(const char* fileName, const LibraryCheck& check) {
    const std::vector<LibraryPlant>& plants = LibraryPlants();
    // Set only in a child started below, which checks its one plant instead of starting children
    // of its own.
    if (qEnvironmentVariableIsSet(kPlantVariable)) {
        const auto index = std::size_t(qEnvironmentVariableIntValue(kPlantVariable));
        // A value of "-1" becomes a huge size_t and fails here instead of indexing out of range.
        ASSERT_LT(index, plants.size());
        const QString folder = qEnvironmentVariable(kFolderVariable);
        setProgramLibraryFolder(folder);
        check(plants[index], QDir(folder).filePath(QLatin1String(fileName)));
        setProgramLibraryFolder(QString());
        return;
    }
    for (std::size_t i = 0; i < plants.size(); ++i) {
        // Each plant gets its own folder, removed once its child has ended.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(plants[i].plant(dir.filePath(QLatin1String(fileName)))) << plants[i].what;
        runInChild(plants[i], int(i), dir.path());
    }
}

bool loaded(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    // A substring match, so a name like "libfoo" also matches "libfoobar"; an unreadable map gives
    // false.
    return maps.readAll().contains(name);
}

}  // namespace qv::test
