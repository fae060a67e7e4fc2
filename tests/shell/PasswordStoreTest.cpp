/*
 * Exercises reading, rewriting and validating the password store file in the fixture folder.
 * Reading tolerates a BOM, either line ending, case, blanks, comments and other sections. Failures
 * are reported as CryptError, IniError or PasswordStoreError depending on the case. A FIFO or
 * symlink in place of the store is refused without blocking or writing through it. A rewrite
 * changes only the value bytes and leaves no extra file, even when it fails or is killed halfway.
 * The last test runs the build tool that installs the default store.
 */
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StoreFiles.h"
#include "common/files/DiskSync.h"
#include "shell/Crypt.h"
#include "shell/IniFile.h"
#include "shell/PasswordStore.h"
#include "support/Fakes.h"

namespace qv::test {
namespace {

// The enciphered first-access value as Latin-1 bytes, so file texts can be built by concatenation.
const QByteArray kValue = TCrypt::Encripta(QStringLiteral("VORTICELAMPONE")).toLatin1();

class PasswordStoreTest : public SeamTest {
protected:
    // The store sits in the fixture's folder under kPasswordStoreFile.
    QString store() const { return path(kPasswordStoreFile); }
};

TEST_F(PasswordStoreTest, ReadsTheValueWhateverTheFileLooksLike) {
    struct Case {
        const char* what;
        QByteArray file;
        QString expected;
    };
    // The value is found only under the Accesso section, matched regardless of case. A commented
    // line or the same key elsewhere is ignored, a trailing unpaired hex digit is dropped, and a
    // missing key or an empty file reads as an empty string rather than an error.
    const Case cases[] = {
        {"as installed", "[Accesso]\r\nValore=" + kValue + "\r\n", "VORTICELAMPONE"},
        {"LF line ends, no final break", "[Accesso]\nValore=" + kValue, "VORTICELAMPONE"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[Accesso]\r\nValore=" + kValue + "\r\n", "VORTICELAMPONE"},
        {"other case and blanks", " [ACCESSO] \r\n  valore = " + kValue + "  \r\n", "VORTICELAMPONE"},
        {"other sections and comments first",
         "; installed\r\n[Altro]\r\nValore=00\r\n\r\n[Accesso]\r\n;Valore=11\r\nValore=" + kValue + "\r\n",
         "VORTICELAMPONE"},
        {"odd digit at the end ignored", "[Accesso]\r\nValore=" + kValue + "F\r\n", "VORTICELAMPONE"},
        {"key only in another section", "[Altro]\r\nValore=" + kValue + "\r\n", ""},
        {"section without the key", "[Accesso]\r\nAltro=1\r\n", ""},
        {"empty file", "", ""},
    };
    for (const Case& c : cases) {
        // Each case overwrites the whole file, so no case sees another's contents.
        writeFile(store(), c.file);
        EXPECT_EQ(ReadStoredPassword(), c.expected) << c.what;
    }
}

TEST_F(PasswordStoreTest, MissingStoreReadsEmptyAndIsNeverCreated) {
    EXPECT_EQ(ReadStoredPassword(), QString());
    // Writing does not create a missing store; it throws and leaves the folder empty, temporary
    // files included.
    EXPECT_THROW(WriteStoredPassword(QStringLiteral("NUOVA")), PasswordStoreError);
    EXPECT_TRUE(filesIn(folder()).isEmpty());
}

TEST_F(PasswordStoreTest, UnreadableOrNonHexStoreIsAnError) {
    // The X makes the value non-hex, which is a cipher error; a store that cannot be read as a
    // file is an INI error instead.
    writeFile(store(), "[Accesso]\r\nValore=E30E4D7XB6\r\n");
    EXPECT_THROW(ReadStoredPassword(), CryptError);
    QFile::remove(store());
    ASSERT_TRUE(QDir().mkdir(store()));  // a folder where the file should be
    EXPECT_THROW(ReadStoredPassword(), IniError);
}

// A FIFO planted as the store (the folder is shared) is refused at once for
// reading and for writing, whether or not anyone holds its other end: the
// login then shows its store error instead of waiting for good. Each try runs
// in a child that an alarm stops should it wait.
TEST_F(PasswordStoreTest, AFifoAsTheStoreIsRefusedWithoutWaiting) {
    const QByteArray fifo = QFile::encodeName(store());
    ASSERT_EQ(::mkfifo(fifo.constData(), 0666), 0);
    for (const bool heldOpen : {false, true}) {
        SCOPED_TRACE(heldOpen ? "someone holds its other end" : "nobody at its other end");
        // Opening read-write and non-blocking gives the FIFO both ends, so a plain blocking open
        // would succeed; refusal must come from the file type.
        const int other = heldOpen ? ::open(fifo.constData(), O_RDWR | O_NONBLOCK) : -1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // Child side: the 30 s alarm kills it with SIGALRM if an open blocks, which the parent
        // sees as WIFSIGNALED.
        if (child == 0) {
            ::alarm(30);
            int refused = 0;
            try {
                ReadStoredPassword();
            } catch (const IniError&) {
                ++refused;
            }
            try {
                WriteStoredPassword(QStringLiteral("NUOVA"));
            } catch (const IniError&) {
                ++refused;
            }
            ::_exit(refused == 2 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (other >= 0) ::close(other);
        EXPECT_FALSE(WIFSIGNALED(status)) << "it waited on the FIFO";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the FIFO was not refused";
    }
    struct stat st {};
    // lstat inspects the entry itself, proving the FIFO was neither removed nor replaced.
    ASSERT_EQ(::lstat(fifo.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "and it is left where it is";
}

TEST_F(PasswordStoreTest, WritingBackKeepsEveryOtherLineByteForByte) {
    // The section is lowercase and the key uppercase; the rewrite keeps those spellings, the BOM,
    // the comment and the trailing blank, and swaps only the text after '='.
    const QByteArray before = "\xEF\xBB\xBF; installato con il programma\r\n[Altro]\r\nchiave = 1 \r\n\r\n"
                              "[accesso]\r\nVALORE=" + kValue + "\r\nNota=x\r\n";
    writeFile(store(), before);
    WriteStoredPassword(QStringLiteral("NUOVA"));
    const QByteArray expected = "\xEF\xBB\xBF; installato con il programma\r\n[Altro]\r\nchiave = 1 \r\n\r\n"
                                "[accesso]\r\nVALORE=" + TCrypt::Encripta(QStringLiteral("NUOVA")).toLatin1() +
                                "\r\nNota=x\r\n";
    EXPECT_EQ(readFile(store()), expected);
    EXPECT_EQ(ReadStoredPassword(), QStringLiteral("NUOVA"));
    EXPECT_EQ(filesIn(folder()), QStringList{kPasswordStoreFile}) << "no temporary file left";
}

TEST_F(PasswordStoreTest, WritingAddsAMissingKeyOrSection) {
    // A missing key goes after the section's last line, before the blank line that precedes the
    // next section.
    writeFile(store(), "[Accesso]\nAltro=1\n\n[Dopo]\nx=2\n");
    WriteStoredPassword(QStringLiteral("UNO"));
    EXPECT_EQ(readFile(store()),
              "[Accesso]\nAltro=1\nValore=" + TCrypt::Encripta(QStringLiteral("UNO")).toLatin1() + "\n\n[Dopo]\nx=2\n");

    // A missing section is appended after a blank line, using the file's CRLF endings; the final
    // break absent after x=1 is added first.
    writeFile(store(), "[Altro]\r\nx=1");
    WriteStoredPassword(QStringLiteral("DUE"));
    EXPECT_EQ(readFile(store()),
              "[Altro]\r\nx=1\r\n\r\n[Accesso]\r\nValore=" + TCrypt::Encripta(QStringLiteral("DUE")).toLatin1() + "\r\n");
}

TEST_F(PasswordStoreTest, AFailedWriteLeavesTheOldStoreWhole) {
    const QByteArray before = storeHolding(QStringLiteral("VECCHIA"));
    writeFile(store(), before);
    {
        // WritesFail makes writes fail only within this block, so the checks below read normally.
        WritesFail fail;
        EXPECT_THROW(WriteStoredPassword(QStringLiteral("UNA PASSWORD NUOVA E LUNGA")), IniError);
    }
    EXPECT_EQ(readFile(store()), before);
    EXPECT_EQ(filesIn(folder()), QStringList{kPasswordStoreFile}) << "no temporary file left";
}

// The folder is shared: a store that is a link planted there is refused,
// and neither the link nor the file it points to is written (nor its text
// copied into the folder).
TEST_F(PasswordStoreTest, AStoreThatIsALinkIsRefusedAndItsFileLeftAlone) {
    QTemporaryDir outside;
    const QString important = outside.filePath(QStringLiteral("importante"));
    const QByteArray other = storeHolding(QStringLiteral("ALTRUI"));
    writeFile(important, other);
    // The store is created as a symlink to a file outside the folder.
    ASSERT_TRUE(QFile::link(important, store()));
    EXPECT_THROW(WriteStoredPassword(QStringLiteral("NUOVA")), IniError);
    EXPECT_EQ(readFile(important), other);
    EXPECT_TRUE(QFileInfo(store()).isSymLink());
    EXPECT_EQ(filesIn(folder()), QStringList{kPasswordStoreFile});
}

// A password change killed halfway (the new store written, not yet in
// place) leaves the old store and no temporary file in the folder.
TEST_F(PasswordStoreTest, AChangeKilledHalfwayLeavesTheOldStoreAndNothingElse) {
    const QByteArray before = storeHolding(QStringLiteral("VECCHIA"));
    writeFile(store(), before);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The sync hook kills the child at its first sync, after the new text is written but
        // before it replaces the store. SIGKILL runs no destructors or handlers, so nothing tidies
        // up afterwards.
        setSyncToDisk([](int, SyncTarget) -> bool { ::raise(SIGKILL); return false; });
        WriteStoredPassword(QStringLiteral("NUOVA"));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms the hook fired, so the write was really cut short.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readFile(store()), before);
    EXPECT_EQ(filesIn(folder()), QStringList{kPasswordStoreFile});
}

TEST(StorablePassword, OnlyWhatTheCipherKeepsWhole) {
    // Length limit: 255 characters pass, 256 do not. Latin-1 letters up to ÿ pass, and € falls
    // outside Latin-1 and is refused.
    EXPECT_TRUE(IsStorablePassword(QString(255, QLatin1Char('A'))));
    EXPECT_FALSE(IsStorablePassword(QString(256, QLatin1Char('A'))));
    EXPECT_TRUE(IsStorablePassword(QStringLiteral("ÀÈÌÒÙ ÿ")));
    EXPECT_FALSE(IsStorablePassword(QStringLiteral("CAFFÈ€")));
}

TEST(DefaultStore, TheBuildInstallsTheFirstAccessPasswordAndKeepsAChangedOne) {
    // The tool path comes from the QV_BUILD_DIR environment variable.
    const QString tool = qEnvironmentVariable("QV_BUILD_DIR") + QStringLiteral("/bin/qv_make_store");
    ASSERT_TRUE(QFileInfo(tool).isExecutable()) << tool.toStdString();
    QTemporaryDir dir;
    const QString out = dir.filePath(kPasswordStoreFile);
    // With --if-missing, the tool writes the default store only when the file is absent.
    ASSERT_EQ(QProcess::execute(tool, {QStringLiteral("--if-missing"), out}), 0);
    const QByteArray installed = readFile(out);
    EXPECT_EQ(installed, "[Accesso]\r\nValore=E30E4D7FB66EB76FDCBE5964D4E2\r\n");
    // The installed bytes are read back through the same INI loader and decipher used by the
    // application.
    EXPECT_EQ(TCrypt::Desencripta(IniFile::load(out).value(kPasswordSection, kPasswordKey)),
              QStringLiteral("VORTICELAMPONE"));

    writeFile(out, storeHolding(QStringLiteral("CAMBIATA")));
    // A second run with an existing store leaves its changed password untouched.
    ASSERT_EQ(QProcess::execute(tool, {QStringLiteral("--if-missing"), out}), 0);
    EXPECT_EQ(readFile(out), storeHolding(QStringLiteral("CAMBIATA")));
}

}  // namespace
}  // namespace qv::test
