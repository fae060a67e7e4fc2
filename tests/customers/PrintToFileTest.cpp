// Printing to a file through the print dialog on a disk that fills up: a
// clear message, no success, and an earlier printout of that name left as it
// was, for the list print and the card print alike.
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CustomerFiles.h"
#include "common/ui/print/ReportPrint.h"
#include "customers/Ricontatta.h"
#include "customers/StampaCliente.h"
#include "support/Fakes.h"
#include "support/Widgets.h"
#include "support/WritesFail.h"

namespace qv {
namespace {

using namespace customer;

class PrintToFileTest : public test::SeamTest {
protected:
    PrintToFileTest() {
        QDir().mkpath(path(QStringLiteral("stampe")));
        QFile old(printout);
        if (old.open(QIODevice::WriteOnly)) old.write(kOld);
    }
    // The print dialog's answer: print to this file.
    void printToFile() {
        dialogs.modalScripts.push_back([this](QDialog& d) {
            auto* print = qobject_cast<QPrintDialog*>(&d);
            if (!print) return int(QDialog::Rejected);
            print->printer()->setOutputFileName(printout);
            return int(QDialog::Accepted);
        });
    }
    QByteArray printed() const {
        QFile f(printout);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList folderFiles() const { return QDir(path(QStringLiteral("stampe"))).entryList(QDir::Files); }

    static inline const QByteArray kOld = "stampa precedente";
    const QString printout = path(QStringLiteral("stampe/elenco.pdf"));
};

TEST_F(PrintToFileTest, AListPrintedToAFullDiskSaysSoAndKeepsTheOldFile) {
    test::writeCustomers({{{Cliente, QStringLiteral("Rossi")}, {Ricontatta, QStringLiteral("Sì")}}});
    TfrmRicontatta list;
    list.fill();
    printToFile();
    {
        test::WritesFail full(4096);
        test::child<QPushButton>(list, "btnStampa")->click();
    }
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Error, kPrintFileFailedMessage}}));
    EXPECT_EQ(printed(), kOld);
    EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("elenco.pdf")}) << "no cut or temporary file left";

    // With room on the disk the same print replaces it with a whole PDF.
    printToFile();
    test::child<QPushButton>(list, "btnStampa")->click();
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(printed().startsWith("%PDF"));
    EXPECT_TRUE(printed().trimmed().endsWith("%%EOF"));
}

TEST_F(PrintToFileTest, ACardPrintedToAFullDiskSaysSoAndKeepsTheOldFile) {
    printToFile();
    {
        test::WritesFail full(4096);
        PrintCustomerCard(nullptr, CardValues{{QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario")}},
                          CardOutput::Print);
    }
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Error, kPrintFileFailedMessage}}));
    EXPECT_EQ(printed(), kOld);
    EXPECT_EQ(folderFiles(), QStringList{QStringLiteral("elenco.pdf")});
}

}  // namespace
}  // namespace qv
