/*
 * Checks that TMisc::Open removes one pair of surrounding double quotes and hands the rest to the
 * desktop as exactly one argument. The first test uses the recording desktop from SeamTest and
 * covers mail text recoded to Windows-1252 while paths keep their own encoding. The second test
 * switches to the real backend and puts a script named xdg-open first on PATH. It then checks that
 * the path reaches that script unchanged and that shell syntax inside it never runs.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "StoreFiles.h"
#include "common/platform/Desktop.h"
#include "shell/Misc.h"
#include "support/Fakes.h"

namespace qv::test {
namespace {

// SeamTest supplies the recording desktop, setDesktop and the temporary folder(); this fixture
// adds nothing.
class OpenerTest : public SeamTest {};

TEST_F(OpenerTest, HandsOverOneArgumentWithoutTheSurroundingQuotes) {
    // Quotes are stripped only when the text both starts and ends with one. "\"aperta" and a lone
    // "\"" pass unchanged, "\"\"doppie\"\"" loses just its outer pair, and "\"\"" still yields one
    // empty argument.
    const struct {
        const char* text;
        const char* argument;
    } cases[] = {
        {"https://www.quorvane.example", "https://www.quorvane.example"},
        {"\"mailto:a@b.it?subject=Città, prezzi&body=Sì\"", "mailto:a@b.it?subject=Città, prezzi&body=Sì"},
        {"\"mailto:\"", "mailto:"},
        // Web and mail text in Windows-1252: "?" for what it lacks.
        {"\"mailto:x?body=€ ✓ 😀\"", "mailto:x?body=€ ? ?"},
        // Paths go in the file system's own encoding.
        {"\"/dati/Cartella con spazi/Città ✓.pdf\"", "/dati/Cartella con spazi/Città ✓.pdf"},
        {"\"\"", ""},
        {"\"\"doppie\"\"", "\"doppie\""},
        {"\"aperta", "\"aperta"},
        {"\"", "\""},
    };
    for (const auto& c : cases) {
        // Cleared per case so each comparison sees only the arguments of its own Open call.
        desktop.opened.clear();
        TMisc::Open(QString::fromUtf8(c.text));
        EXPECT_EQ(desktop.opened, QStringList{QString::fromUtf8(c.argument)}) << c.text;
    }
}

// The real backend, with a stand-in xdg-open first on PATH that records its
// arguments, NUL-separated.
TEST_F(OpenerTest, TheDesktopGetsThePathAsOneArgumentAndRunsNothingInIt) {
    QTemporaryDir bin;
    const QString record = bin.filePath(QStringLiteral("args"));
    const QString script = bin.filePath(QStringLiteral("xdg-open"));
    // The script writes to args.tmp and then renames it, so the record file appears only once it
    // is complete and the wait below never reads half of it.
    writeFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + QFile::encodeName(record) +
                          ".tmp'\nmv '" + QFile::encodeName(record) + ".tmp' '" + QFile::encodeName(record) + "'\n");
    // Owner execute permission is needed for the shell to pick the script up from PATH.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // Prepended so this directory is searched before the system's own xdg-open.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + oldPath);
    setDesktop(nullptr);

    const QString marker = bin.filePath(QStringLiteral("X"));
    // If any shell ran this text, the $(...) or backtick part would create the marker file, which
    // is checked for absence at the end.
    const QString target =
        folder() + QStringLiteral("cartella con \"virgolette\"; $(touch ") + marker + QStringLiteral(") `touch ") +
        marker + QStringLiteral("` & è.pdf");
    TMisc::Open(QLatin1Char('"') + target + QLatin1Char('"'));
    // The desktop call may return before the process runs, so this polls for the record file for
    // up to 10 seconds.
    const bool ran = QTest::qWaitFor([&] { return QFileInfo::exists(record); }, 10000);

    // The real desktop and PATH are restored before any ASSERT, because a failing ASSERT returns
    // at once and would leave them changed for later tests.
    setDesktop(&desktop);
    qputenv("PATH", oldPath);
    ASSERT_TRUE(ran) << "the stand-in xdg-open never ran";
    // One NUL-terminated entry means the whole path arrived as a single argument, in UTF-8.
    EXPECT_EQ(readFile(record), target.toUtf8() + '\0');
    EXPECT_FALSE(QFileInfo::exists(marker));
}

}  // namespace
}  // namespace qv::test
