// Every window that writes a whole file tells the user what is on the disk:
// a file the user may not write, or a new file the disk would not sync, is
// the window's own failure and the old file stays byte for byte, mode and
// all; once the new file has replaced the old one, a folder the disk would
// not sync afterwards is no failure (the next reader finds the new file, the
// new password is in force).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QLineEdit>
#include <QPushButton>

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <set>
#include <gtest/gtest.h>

#include "common/platform/ProgramFiles.h"
#include "common/platform/ProgramFolder.h"
#include "common/reports/ReportList.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/ui/lists/ExcelExport.h"
#include "common/ui/print/ChartPrint.h"
#include "common/ui/print/ReportPrint.h"
#include "shell/CambiaPassword.h"
#include "shell/Crypt.h"
#include "shell/PasswordStore.h"
#include "support/FakeSync.h"
#include "support/Fakes.h"
#include "support/Unprivileged.h"

namespace qv {
namespace {

using test::Message;

// One window that writes a whole file to the program folder; run queues that window's answers on
// the fake dialogs and acts, and the four lists hold what it must say and ask when the old file
// stays and when the new one has replaced it.
struct Caller {
    const char* what;
    const char* file;
    std::function<void(test::FakeDialogs&, bool written)> run;  // queues its answers and acts
    std::vector<Message> saidIfKept;
    std::vector<Message> saidIfWritten;
    QStringList askedIfKept;
    QStringList askedIfWritten;
};

// A one-line report: enough for the card printers to write a file.
ReportDocument aReport() { return BuildListReport(QStringLiteral("Titolo"), {QStringLiteral("riga")}, {}); }

// The print dialog's answer: print to this file of the program folder.
void printTo(test::FakeDialogs& dialogs, const char* name) {
    // The path is resolved now, so the script queued below points at the program folder whatever
    // folder is current when the dialog shows.
    const QString file = programPath(QLatin1String(name));
    // The next modal dialog is answered by this script: a print dialog is given the file and
    // accepted, any other dialog is rejected.
    dialogs.modalScripts.push_back([file](QDialog& d) {
        auto* print = qobject_cast<QPrintDialog*>(&d);
        if (!print) return int(QDialog::Rejected);
        print->printer()->setOutputFileName(file);
        return int(QDialog::Accepted);
    });
}

const Caller kCallers[] = {
    {"export", files::kCustomerExport,
     [](test::FakeDialogs& dialogs, bool written) {
         SpreadsheetGridModel grid({QStringLiteral("N."), QStringLiteral("Cliente")});
         grid.startFill();
         grid.appendRow({QStringLiteral("Rossi")});
         grid.finishFill();
         // One answer per question expected: yes to exporting; when the file is written a second
         // question follows, answered no.
         dialogs.confirmAnswers = written ? std::deque<bool>{true, false} : std::deque<bool>{true};
         ExportGridToExcel(nullptr,
                           {QLatin1String(files::kCustomerExport), QStringLiteral("Foglio"),
                            {{QStringLiteral("Cliente"), 100}}},
                           grid);
     },
     {{MessageKind::Plain, kExportFailedMessage}},
     {},
     {kExportQuestion},
     {kExportQuestion, kExportDoneQuestion}},
    {"card PDF", files::kCustomerPdf,
     [](test::FakeDialogs& dialogs, bool written) {
         // Only a written PDF brings a question, answered no; when nothing is written the queue
         // stays empty.
         if (written) dialogs.confirmAnswers = {false};
         PrintCardReport(nullptr, aReport(), CardOutput::Pdf, QLatin1String(files::kCustomerPdf));
     },
     {{MessageKind::Error, kPdfFailedMessage}},
     {},
     {},
     {kPdfDoneQuestion}},
    {"printout to a file", "stampa.pdf",
     [](test::FakeDialogs& dialogs, bool) {
         printTo(dialogs, "stampa.pdf");
         PrintCardReport(nullptr, aReport(), CardOutput::Print, QString());
     },
     {{MessageKind::Error, kPrintFileFailedMessage}},
     {},
     {},
     {}},
    {"chart printout to a file", "grafico.pdf",
     [](test::FakeDialogs& dialogs, bool) {
         // The chart printout asks a question, answered yes, and then takes a text input, answered
         // "2", before the print dialog.
         dialogs.confirmAnswers = {true};
         dialogs.inputAnswers = {QStringLiteral("2")};
         printTo(dialogs, "grafico.pdf");
         PrintChart(nullptr, QImage(), QStringLiteral("Grafico"));
     },
     {{MessageKind::Error, kPrintFileFailedMessage}},
     {},
     {kChartPrintQuestion},
     {kChartPrintQuestion}},
    {"password store", files::kPasswordStore,
     [](test::FakeDialogs&, bool) {
         // Runs the change of password as a person would: old, new and confirmation typed, then OK
         // clicked; the window speaks only through the fake dialogs.
         TfrmCambiaPassword window;
         window.txtPasswordOld->setText(QStringLiteral("vecchia"));
         window.txtPasswordNew->setText(QStringLiteral("nuova"));
         window.txtConferma->setText(QStringLiteral("nuova"));
         window.cmdOK->click();
     },
     {{MessageKind::Plain, kPasswordChangeFailed}},
     {{MessageKind::Plain, kPasswordChanged}},
     {},
     {}},
};

// readOnly gives the old file mode 0444 and runs the window as an unprivileged user; refused lists
// the sync targets FakeSync fails; written says whether the new file is expected in the old one's
// place.
struct Outcome {
    const char* what;
    bool readOnly;
    std::set<SyncTarget> refused;
    bool written;
};

// The file the user may not write last: where the test cannot run as such a
// user it skips, and the others have been checked by then.
const Outcome kOutcomes[] = {
    {"a new file the disk would not sync", false, {SyncTarget::FileData}, false},
    {"a folder the disk would not sync after the rename", false, {SyncTarget::Folder}, true},
    {"a file the user may not write", true, {}, false},
};

class WholeFileWindowsTest : public test::SeamTest {
protected:
    // Hidden files are listed too, so a dot-named temporary file left beside the target shows up
    // in the check.
    QStringList folderFiles() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden); }
    QByteArray bytesOf(const QString& file) const {
        QFile f(path(file));
        // A missing file reads as "<missing>", which never equals the old bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static mode_t modeOf(const QString& file) {
        struct stat st {};
        // lstat reports a link itself rather than its target; only the permission bits are kept,
        // and 0 means the file could not be read.
        return ::lstat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
};

TEST_F(WholeFileWindowsTest, EachWindowSaysWhatIsOnTheDisk) {
    // A password store holding the encrypted "VECCHIA"; the same bytes become every caller's old
    // file, so the password window finds a store it can read.
    const QByteArray old = "[Accesso]\r\nValore=" + TCrypt::Encripta(QStringLiteral("VECCHIA")).toLatin1() + "\r\n";
    ASSERT_TRUE(test::Unprivileged::openTo(folder()));
    for (const Outcome& outcome : kOutcomes) {
        for (const Caller& caller : kCallers) {
            SCOPED_TRACE(std::string(caller.what) + ", " + outcome.what);
            const QString file = QLatin1String(caller.file);
            // Each case starts afresh: any earlier file is removed, the old bytes are written and
            // the mode is set.
            QFile::remove(path(file));
            {
                QFile f(path(file));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
            }
            // The expected mode is the same whether the old file stays or is replaced, so a new
            // file must take over the old one's mode.
            const mode_t mode = outcome.readOnly ? 0444 : 0640;
            ASSERT_EQ(::chmod(QFile::encodeName(path(file)).constData(), mode), 0);
            dialogs.messages.clear();
            dialogs.confirmations.clear();
            {
                // The fake sync and the unprivileged user end with this block, so the checks below
                // read the folder as the test's own user.
                test::FakeSync sync;
                sync.refuse = outcome.refused;
                std::optional<test::Unprivileged> user;
                if (outcome.readOnly) {
                    user.emplace(folder());
                    // Skipping ends the whole test; the read-only outcome is last, so the other
                    // outcomes have already been checked for every caller.
                    if (!user->ok()) GTEST_SKIP() << user->why();
                }
                caller.run(dialogs, outcome.written);
            }
            EXPECT_EQ(dialogs.messages, outcome.written ? caller.saidIfWritten : caller.saidIfKept);
            EXPECT_EQ(dialogs.confirmations, outcome.written ? caller.askedIfWritten : caller.askedIfKept);
            // The bytes differ from the old ones exactly when the new file was expected to replace
            // them.
            EXPECT_EQ(bytesOf(file) != old, outcome.written);
            EXPECT_EQ(modeOf(path(file)), mode) << "the new file keeps the old one's mode too";
            EXPECT_EQ(folderFiles(), QStringList{file}) << "no new file is left beside it";
            // For the password store, the password read back must match the file on the disk: the
            // new one when written, the old one otherwise.
            if (file == kPasswordStoreFile) {
                EXPECT_EQ(ReadStoredPassword(), outcome.written ? QStringLiteral("NUOVA") : QStringLiteral("VECCHIA"));
            }
            QFile::remove(path(file));
        }
    }
}

}  // namespace
}  // namespace qv
