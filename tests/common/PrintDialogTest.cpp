// The real print dialog of every print, driven as a person drives it: a
// print-to-file name that is a link or no plain file is refused before
// anything opens it, and a list printed to a file holds the pages chosen as
// many times over as the copies asked for.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "common/reports/ReportList.h"
#include "common/ui/print/PrintDialog.h"
#include "common/ui/print/Printing.h"
#include "common/ui/print/ReportPrint.h"
#include "common/ui/window/BackgroundFill.h"
#include "support/Fakes.h"
#include "support/HangGuard.h"
#include "support/RunTool.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using test::child;

// The shown print dialog, printing to a file.
class DialogUi {
public:
    explicit DialogUi(QDialog& d) : dialog_(d) {
        d.show();
        // Printing to a file is the printer list's last entry, whatever
        // printers the machine has.
        if (auto* printers = child<QComboBox>(d, "printers")) printers->setCurrentIndex(printers->count() - 1);
        name_ = child<QLineEdit>(d, "filename");
        if (auto* box = d.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
            ok_ = box->button(QDialogButtonBox::Ok);
    }
    bool ready() const { return name_ && name_->isEnabled() && ok_; }
    // OK with that name: true when the dialog is accepted.
    bool accept(const QString& file) {
        name_->setText(file);
        ok_->click();
        return !dialog_.isVisible() && dialog_.result() == QDialog::Accepted;
    }

private:
    QDialog& dialog_;
    QLineEdit* name_ = nullptr;
    QAbstractButton* ok_ = nullptr;
};

// Whoever waits on the FIFO for a writer gets one after a few seconds, so
// that a dialog caught there goes on and the test fails instead of hanging.
class FifoRescue {
public:
    explicit FifoRescue(const QString& fifo) : path_(QFile::encodeName(fifo)) {
        worker_ = std::thread([this] {
            for (int i = 0; i < 50 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (done_) return;
            rescued_ = true;
            const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (fd >= 0) ::close(fd);
        });
    }
    ~FifoRescue() {
        done_ = true;
        worker_.join();
    }
    bool rescued() const { return rescued_; }

private:
    QByteArray path_;
    std::atomic<bool> done_ = false;
    std::atomic<bool> rescued_ = false;
    std::thread worker_;
};

ReportDocument listOf(int lines) {
    QStringList texts;
    for (int i = 1; i <= lines; ++i) texts << QStringLiteral("Riga %1").arg(i, 3, 10, QLatin1Char('0'));
    return BuildListReport(QStringLiteral("Clienti da ricontattare"), texts, QStringLiteral("piede"));
}

class PrintDialogTest : public test::SeamTest {};

// Qt's dialog opens a print-to-file name for appending before it accepts it:
// a dangling link planted at the name would leave an empty file where it
// points, outside the folder, and a FIFO would hold the window until some
// other program opened it. Each print of the program refuses such a name
// first, says why and stays open; the next free name is printed to.
TEST_F(PrintDialogTest, ALinkOrAFifoIsRefusedBeforeAnythingOpensIt) {
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("creato.pdf"));
    const QString link = path(QStringLiteral("collegamento.pdf"));
    ASSERT_TRUE(QFile::link(target, link));
    const QString fifo = path(QStringLiteral("coda.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Let through, the FIFO would be followed by Qt's own question whether to
    // overwrite it, a box of its own loop that nothing answers.
    test::HangGuard guard("a print dialog that opened the FIFO");
    const ReportDocument doc = listOf(10);
    const QString kinds[] = {QStringLiteral("list"), QStringLiteral("card"), QStringLiteral("chart"),
                             QStringLiteral("preview")};
    for (const QString& kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        dialogs.messages.clear();
        const QString pdf = path(kind + QStringLiteral(".pdf"));
        bool ran = false;
        const test::FakeDialogs::ModalScript printDialog = [&](QDialog& d) {
            DialogUi ui(d);
            if (!ui.ready()) return int(QDialog::Rejected);
            ran = true;
            EXPECT_FALSE(ui.accept(link));
            EXPECT_EQ(dialogs.texts(), QStringList{kPrintFileIsLinkMessage});
            {
                FifoRescue rescue(fifo);
                EXPECT_FALSE(ui.accept(fifo));
                EXPECT_FALSE(rescue.rescued()) << "the dialog waited on the FIFO";
            }
            EXPECT_EQ(dialogs.texts(), (QStringList{kPrintFileIsLinkMessage, kPrintFileNotPlainMessage}));
            EXPECT_TRUE(ui.accept(pdf));
            return d.result();
        };
        if (kind == QLatin1String("list")) {
            dialogs.modalScripts.push_back(printDialog);
            QWidget window;
            BackgroundFill fill(&window);
            ReportPrintOutcome(nullptr, printing().print(nullptr, doc, &fill));
        } else if (kind == QLatin1String("card")) {
            dialogs.modalScripts.push_back(printDialog);
            PrintCardReport(nullptr, doc, CardOutput::Print, {});
        } else if (kind == QLatin1String("chart")) {
            dialogs.modalScripts.push_back(printDialog);
            ReportPrintOutcome(nullptr, printing().printCopies(nullptr, doc, 1));
        } else {
            dialogs.modalScripts.push_back([&](QDialog& preview) {
                dialogs.modalScripts.push_back(printDialog);
                test::click(preview, "btnStampa");
                return int(QDialog::Accepted);
            });
            PrintCardReport(nullptr, doc, CardOutput::Preview, {});
        }
        EXPECT_TRUE(ran) << "the print dialog did not show for a file";
        EXPECT_FALSE(QFileInfo::exists(target)) << "made through the link";
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        EXPECT_TRUE(QFileInfo(pdf).isFile());
        EXPECT_EQ(dialogs.messages.size(), 2u);
    }
}

// A list printed to a file is one job: the pages chosen in the dialog, as
// many times over as the copies asked for, one copy after another.
TEST_F(PrintDialogTest, AListPrintedToAFileHoldsEveryCopyOfThePagesChosen) {
    int lines = 1;
    while (listOf(lines).pageCount() < 3) ++lines;
    const ReportDocument doc = listOf(lines);
    ASSERT_EQ(doc.pageCount(), 3);
    const QString pdf = path(QStringLiteral("ricontattare.pdf"));
    dialogs.modalScripts.push_back([&](QDialog& d) {
        DialogUi ui(d);
        auto* copies = child<QSpinBox>(d, "copies");
        auto* range = child<QRadioButton>(d, "printRange");
        auto* from = child<QSpinBox>(d, "from");
        auto* to = child<QSpinBox>(d, "to");
        if (!ui.ready() || !copies || !range || !from || !to) return int(QDialog::Rejected);
        copies->setValue(2);
        range->setChecked(true);
        from->setValue(1);
        to->setValue(2);
        EXPECT_TRUE(ui.accept(pdf));
        return d.result();
    });
    QWidget window;
    BackgroundFill fill(&window);
    ReportPrintOutcome(nullptr, printing().print(nullptr, doc, &fill));
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_TRUE(QFile::exists(pdf));
    // Each page is told by its last line.
    const auto lastLineOf = [](const ReportPage& page) {
        return page.text(QStringLiteral("txtRiepilogo")).split(QLatin1Char('\n')).last();
    };
    QStringList printed;
    for (int page = 1; page <= 4; ++page) {
        const QStringList text = test::RunTool(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), pdf, QStringLiteral("-")})
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        printed << (text.contains(lastLineOf(doc.page(0))) ? QStringLiteral("1")
                    : text.contains(lastLineOf(doc.page(1))) ? QStringLiteral("2")
                                                              : QStringLiteral("?"));
    }
    EXPECT_EQ(printed, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_TRUE(test::RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages: +4\n"))));
}

}  // namespace
}  // namespace qv
