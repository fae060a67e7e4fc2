#pragma once
// An export or listing window over a register that cannot be read, opened as
// a person opens it and its export pressed with every question answered yes:
// it says so when it fills and again at the export, asks nothing, and leaves
// the last good spreadsheet byte for byte. The register is a folder in the
// file's place and, unless the tests run as root (who opens any file), a file
// without permissions.
//
//   ExpectUnreadableRegisterExportsNothing(dialogs, {"frmExpClienti", "Clienti.pro", "Clienti.xls",
//                                                    [] { OpenCustomerExport(nullptr); }});
//
// support/Listings.h runs it over a yearly register's four grid windows.
#include <QDir>
#include <QFile>
#include <QString>
#include <functional>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/platform/ProgramFolder.h"
#include "common/records/ArchiveError.h"
#include "common/ui/lists/ExportWindow.h"
#include "support/Fakes.h"
#include "support/Records.h"
#include "support/Widgets.h"

namespace qv::test {

struct UnreadableExport {
    QString window;           // the window's object name
    QString registerFile;     // the file it reads, in the program folder
    QString spreadsheet;      // the file it exports to, in the program folder
    std::function<void()> open;                      // opens it (run modally through the double)
    std::function<void(ExportWindow&)> choose = {};  // the selection step, if any
};

inline void ExpectUnreadableRegisterExportsNothing(FakeDialogs& dialogs, const UnreadableExport& c) {
    const QString file = programPath(c.registerFile);
    const QByteArray earlier = "<html>the last good export</html>";
    for (const bool folder : {true, false}) {
        if (!folder && geteuid() == 0) continue;
        SCOPED_TRACE((c.window + (folder ? ": a folder" : ": no permission")).toStdString());
        QFile::remove(file);
        QDir().rmdir(file);
        if (folder) {
            ASSERT_TRUE(QDir().mkdir(file));
        } else {
            QFile locked(file);
            ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
            locked.close();
            ASSERT_TRUE(locked.setPermissions({}));
        }
        QFile sheet(programPath(c.spreadsheet));
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly) && sheet.write(earlier) == earlier.size());
        sheet.close();

        dialogs.messages.clear();
        dialogs.confirmations.clear();
        dialogs.confirmAnswers = {true, true};
        expectDialog(dialogs, c.window, [&](QDialog& d) {
            if (c.choose) c.choose(static_cast<ExportWindow&>(d));
            click(d, "cmdEsporta");
        });
        c.open();
        EXPECT_EQ(dialogs.texts(), (QStringList{kArchiveAccessMessage, kArchiveAccessMessage}))
            << "said when the grid fills and again at the export";
        EXPECT_TRUE(dialogs.confirmations.isEmpty()) << "the export is not offered";
        EXPECT_EQ(fileBytes(c.spreadsheet), earlier) << "the last good spreadsheet stays";
        dialogs.confirmAnswers.clear();
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

}  // namespace qv::test
