// A chart printed to a file through the real print dialog is written whole,
// as the list and card printouts are: one file with a page per copy; a link
// in the file's place is replaced, never followed; on any failure the earlier
// file stays byte for byte and the user is told.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <optional>
#include <vector>
#include <gtest/gtest.h>

#include "common/ui/print/ChartPrint.h"
#include "common/ui/print/ReportPrint.h"
#include "support/Fakes.h"
#include "support/Unprivileged.h"
#include "support/WritesFail.h"

namespace qv {
namespace {

const QByteArray kEarlier = "stampa precedente";

struct Case {
    const char* what;
    bool link;      // a link to a file outside the folder in the file's place
    bool readOnly;  // the earlier file is one the user may not write
    bool fullDisk;
    bool written;
};

class ChartPrintFileTest : public test::SeamTest {
protected:
    static QByteArray bytesOf(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void put(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    // Yes to the question, the copies typed, and the print dialog sends the
    // job to the file.
    void printToFile(const QString& file, const QString& copies) {
        dialogs.confirmAnswers = {true};
        dialogs.inputAnswers = {copies};
        dialogs.modalScripts.push_back([file](QDialog& d) {
            auto* print = qobject_cast<QPrintDialog*>(&d);
            if (!print) return int(QDialog::Rejected);
            print->printer()->setOutputFileName(file);
            return int(QDialog::Accepted);
        });
    }
    static QImage chart() {
        QImage image(300, 150, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        return image;
    }
};

TEST_F(ChartPrintFileTest, TheFileIsWrittenWholeOrTheEarlierOneStays) {
    const Case cases[] = {
        {"an earlier printout", false, false, false, true},
        {"a link in the file's place", true, false, false, true},
        {"a full disk", false, false, true, false},
        {"a file the user may not write", false, true, false, false},
    };
    const QString file = path(QStringLiteral("grafico.pdf"));
    QTemporaryDir outside;
    const QString elsewhere = outside.filePath(QStringLiteral("importante"));
    ASSERT_TRUE(test::Unprivileged::openTo(folder()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        put(elsewhere, kEarlier);
        if (c.link) {
            ASSERT_TRUE(QFile::link(elsewhere, file));
        } else {
            put(file, kEarlier);
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.readOnly ? 0444 : 0644), 0);
        }
        dialogs.messages.clear();
        {
            std::optional<test::WritesFail> full;
            if (c.fullDisk) full.emplace(4096);
            std::optional<test::Unprivileged> user;
            if (c.readOnly) {
                user.emplace(folder());
                if (!user->ok()) GTEST_SKIP() << user->why();
            }
            printToFile(file, QStringLiteral("3"));
            PrintChart(nullptr, chart(), QStringLiteral("Statistiche"));
        }
        const std::vector<test::Message> told = {{MessageKind::Error, kPrintFileFailedMessage}};
        EXPECT_EQ(dialogs.messages, c.written ? std::vector<test::Message>() : told);
        EXPECT_FALSE(QFileInfo(file).isSymLink());
        EXPECT_EQ(bytesOf(elsewhere), kEarlier) << "the file a link points to is never written";
        const QByteArray printed = bytesOf(file);
        if (c.written) {
            EXPECT_TRUE(printed.startsWith("%PDF"));
            EXPECT_TRUE(printed.trimmed().endsWith("%%EOF"));
            EXPECT_EQ(printed.count("/Type /Page\n"), 3) << "a page per copy";
        } else {
            EXPECT_EQ(printed, kEarlier);
        }
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("grafico.pdf")})
            << "no new file is left beside it";
    }
}

}  // namespace
}  // namespace qv
