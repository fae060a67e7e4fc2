// The result panel's long work off the GUI thread: the list print (laid out
// and drawn on the window's fill, the same printout as before, stopped by
// closing the window) and the reload of a chosen line whose record changed.
#include <QDialog>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QThread>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <atomic>

#include "common/records/CustomerRecord.h"
#include "common/search/ResultLines.h"
#include "common/ui/lists/ResultPanel.h"
#include "support/Fakes.h"
#include "support/HeldWork.h"
#include "support/Records.h"
#include "support/ResultList.h"

namespace qv {
namespace {

// A window holding a result panel, emptied on close as every list window is.
class PanelWindow : public QDialog {
public:
    explicit PanelWindow(ResultPanelConfig config) {
        auto* root = new QVBoxLayout(this);
        panel = new ResultPanel(std::move(config), this);
        root->addWidget(panel);
    }
    void done(int result) override {
        panel->clear();
        QDialog::done(result);
    }
    ResultPanel* panel = nullptr;
};

ResultLines asListed(const QStringList& lines) {
    ResultLinesBuilder builder;
    for (qsizetype i = 0; i < lines.size(); ++i) builder.add(lines[i], i + 1);
    return std::move(builder).asAdded();
}

// Accented letters, a tab and a line break inside a line, lines of growing
// length: two pages.
QStringList sampleLines() {
    QStringList lines;
    for (int i = 1; i <= 60; ++i) {
        lines << QStringLiteral("%1 %2  Tel. 0543%3  Prod. caffè è città\tnota\r\n%4")
                     .arg(i % 3 ? QStringLiteral("Rossi Mario") : QStringLiteral("D'Annunzio Nicolò"))
                     .arg(i, 4, 10, QLatin1Char('0'))
                     .arg(i * 7, 6, 10, QLatin1Char('0'))
                     .arg(QString(i, QLatin1Char('x')));
    }
    return lines;
}

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ListPrintTest : public test::SeamTest {
protected:
    ListPrintTest() {
        config.fileName = QString::fromLatin1(kCustomerFileName);
        config.layout = &kCustomerLayout;
        config.printTitle = QStringLiteral("Riepilogo clienti");
        clock.current = QDateTime(QDate(2025, 3, 5), QTime(9, 7, 3));
    }
    // The print dialog accepted with printing to that file.
    void printToFile(const QString& pdf, std::atomic<bool>* accepted = nullptr) {
        dialogs.modalScripts.push_back([pdf, accepted](QDialog& d) {
            auto* print = qobject_cast<QPrintDialog*>(&d);
            if (!print) return int(QDialog::Rejected);
            print->printer()->setOutputFileName(pdf);
            if (accepted) *accepted = true;
            return int(QDialog::Accepted);
        });
    }
    ResultPanelConfig config;
};

// The printout is the one the list printed when it was drawn on the GUI
// thread (tests/data/print/ListPrint.txt was read back from that one), while
// the window's event loop keeps turning: the window is looked at while each
// piece of the print's work (laying out, drawing) is held.
TEST_F(ListPrintTest, TheListPrintsAsBeforeWhileTheWindowAnswers) {
    PanelWindow window(config);
    window.panel->setEntries(asListed(sampleLines()));
    const QString pdf = path(QStringLiteral("lista.pdf"));
    printToFile(pdf);
    test::HeldWork held([&] { window.repaint(); });
    held.atEachFillStart();
    window.panel->print();
    EXPECT_GE(held.looks(), 1) << "the window answered while the print's work was held";
    EXPECT_TRUE(dialogs.messages.empty());

    QFile expected(QString::fromLocal8Bit(qgetenv("QV_TEST_DATA")) + QStringLiteral("/print/ListPrint.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdfText(pdf), QString::fromUtf8(expected.readAll()));
}

// Closing the window while the pages are drawn stops the drawing: no file is
// written, nothing is said, and the list goes once the work has let it go.
TEST_F(ListPrintTest, ClosingTheWindowStopsThePrintAndWritesNoFile) {
    PanelWindow window(config);
    QStringList lines;
    for (int i = 0; i < 3000; ++i) lines << QStringLiteral("Cliente %1  Tel. 0543 123456  Prod. Polizza vita").arg(i);
    window.panel->setEntries(asListed(lines));
    const QString pdf = path(QStringLiteral("lunga.pdf"));
    std::atomic<bool> accepted = false;
    printToFile(pdf, &accepted);
    test::HeldWork held([&] { window.reject(); });
    held.atEachFillStart([&] { return bool(accepted); });  // the drawing, not the laying out
    window.panel->print();
    EXPECT_TRUE(accepted);
    EXPECT_EQ(held.looks(), 1) << "the window was closed while the pages were drawn";
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(window.panel->entries().empty());
}

// A chosen line whose record changed on disk is found again by a scan of the
// whole file, run on a worker thread: the last record that still builds the
// line is handed back.
TEST_F(ListPrintTest, AChangedRecordIsFoundAgainOffTheGuiThread) {
    using namespace customer;
    test::writeRecords<customer::Field>(config.fileName, kCustomerLayout,
                                      {{{Cliente, QStringLiteral("Bianchi Anna")}},
                                       {{Cliente, QStringLiteral("Rossi Mario")}},
                                       {{Cliente, QStringLiteral("Verdi Luca")}},
                                       {{Cliente, QStringLiteral("Rossi Mario")}}});
    std::atomic<int> builtOnGui = 0;
    std::atomic<int> builtElsewhere = 0;
    config.buildLine = LineBuilder([&](const RecordBuffer& r) {
        ++(QThread::currentThread() == qApp->thread() ? builtOnGui : builtElsewhere);
        return r.text(Cliente);
    });
    std::optional<qint64> handedBack;
    QString name;
    config.handBack = [&](const RecordBuffer& record, qint64 number) {
        handedBack = number;
        name = record.text(Cliente);
    };
    PanelWindow window(config);
    // Listed as record 1, which now holds another customer.
    ResultLinesBuilder builder;
    builder.add(QStringLiteral("Rossi Mario"), 1);
    window.panel->setEntries(std::move(builder).asAdded());
    test::selectLine(window, 0);
    window.panel->reloadChosen();
    EXPECT_EQ(handedBack, 4);
    EXPECT_EQ(name, QStringLiteral("Rossi Mario"));
    EXPECT_EQ(builtOnGui, 0);
    EXPECT_GE(builtElsewhere, 4);
}

}  // namespace
}  // namespace qv
