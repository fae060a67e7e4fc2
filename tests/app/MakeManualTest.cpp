#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qv::test {
namespace {

const QByteArray kOldManual = "%PDF-1.4 la guida della build precedente";

QString tool() { return qEnvironmentVariable("QV_BUILD_DIR") + QStringLiteral("/bin/qv_make_manual"); }

// Runs the build step through sh, with the shell commands given run first
// (limits), and returns its exit code (-1 when it crashed).
int makeManual(const QString& out, const QString& before = QString()) {
    QProcess p;
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), before + QStringLiteral(" exec \"$0\" \"$1\""), tool(), out});
    if (!p.waitForFinished(60000)) return -2;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST(MakeManual, ReplacesTheOldManualWithACompleteOneAndLeavesNothingElse) {
    ASSERT_TRUE(QFileInfo(tool()).isExecutable()) << tool().toStdString();
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("Guida.pdf"));
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(kOldManual) == kOldManual.size());
    old.close();
    ASSERT_EQ(makeManual(out), 0);
    const QByteArray pdf = readAll(out);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Guida.pdf")});
}

// A failed write fails the build step, keeps the old manual as it was and
// leaves no half-written file behind.
TEST(MakeManual, AFailedWriteFailsTheStepAndKeepsTheOldManual) {
    const struct {
        const char* name;
        const char* before;  // shell commands run before the tool
    } cases[] = {
        // The file size limit cuts the PDF short; the signal is ignored so
        // the tool sees the failed write itself.
        {"disk full halfway", "trap '' XFSZ; ulimit -f 8;"},
        {"no room at all", "trap '' XFSZ; ulimit -f 0;"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("Guida.pdf"));
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(kOldManual) == kOldManual.size());
        old.close();
        EXPECT_NE(makeManual(out, QString::fromLatin1(c.before)), 0) << c.name;
        EXPECT_EQ(readAll(out), kOldManual) << c.name;
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Guida.pdf")}) << c.name;
    }
}

// A link in the manual's place is replaced by the new manual; the file it
// points to stays as it was.
TEST(MakeManual, ALinkInTheManualsPlaceIsReplacedAndItsFileLeftAlone) {
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString important = outside.filePath(QStringLiteral("importante"));
    QFile f(important);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(kOldManual) == kOldManual.size());
    f.close();
    const QString out = dir.filePath(QStringLiteral("Guida.pdf"));
    ASSERT_TRUE(QFile::link(important, out));
    ASSERT_EQ(makeManual(out), 0);
    EXPECT_FALSE(QFileInfo(out).isSymLink());
    EXPECT_TRUE(readAll(out).startsWith("%PDF-"));
    EXPECT_EQ(readAll(important), kOldManual);
}

TEST(MakeManual, ATargetThatCannotBeWrittenFailsTheStep) {
    QTemporaryDir dir;
    // A folder where the file should go, and a folder that does not exist.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Guida.pdf")));
    EXPECT_NE(makeManual(dir.filePath(QStringLiteral("Guida.pdf"))), 0);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Guida.pdf"))).isDir());
    EXPECT_NE(makeManual(dir.filePath(QStringLiteral("manca/Guida.pdf"))), 0);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("Guida.pdf")});
}

}  // namespace
}  // namespace qv::test
