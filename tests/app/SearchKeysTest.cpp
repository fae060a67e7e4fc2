// Every search of the program chooses a line from the keyboard as by a double
// click: Return on the current line closes the search, having handed the
// record to its window, and the line names that choice for a screen reader.
#include <QAccessible>
#include <QListView>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "calls/TrovaChiamate.h"
#include "common/records/AppointmentRecord.h"
#include "common/records/CallRecord.h"
#include "common/records/CustomerRecord.h"
#include "common/records/ProductRecord.h"
#include "common/records/RecordFile.h"
#include "common/records/SaleRecord.h"
#include "common/records/StaffRecord.h"
#include "customers/TrovaClienti.h"
#include "products/TrovaMagazzino.h"
#include "sales/TrovaRegistro.h"
#include "schedule/TrovaScadenzario.h"
#include "staff/TrovaIstruttori.h"
#include "support/Fakes.h"
#include "support/ResultList.h"

namespace qv::test {
namespace {

// One row per search window: the file it searches, that file's record layout, and a factory for
// the window; the Clienti, Istruttori and Magazzino factories ignore the file name, while
// Chiamate, Registro and Scadenzario are handed it.
struct SearchCase {
    const char* name;
    QString fileName;
    const RecordLayout* layout;
    std::function<SearchWindow*(const QString& fileName)> make;
};

// Lets gtest print a parameter as its name in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

const SearchCase kSearches[] = {
    {"Clienti", QString::fromLatin1(kCustomerFileName), &kCustomerLayout,
     [](const QString&) { return new TfrmTrovaClienti; }},
    {"Istruttori", QString::fromLatin1(kStaffFileName), &kStaffLayout,
     [](const QString&) { return new TfrmTrovaIstruttori; }},
    {"Magazzino", QString::fromLatin1(kProductFileName), &kProductLayout,
     [](const QString&) { return new TfrmTrovaMagazzino; }},
    {"Chiamate", QStringLiteral("2024.tel"), &kCallLayout, [](const QString& f) { return new TfrmTrovaChiamate(f); }},
    {"Registro", QStringLiteral("2024.ven"), &kSaleLayout, [](const QString& f) { return new TfrmTrovaRegistro(f); }},
    {"Scadenzario", QStringLiteral("2024.sca"), &kAppointmentLayout,
     [](const QString& f) { return new TfrmTrovaScadenzario(f); }},
};

class SearchKeysTest : public SeamTest, public ::testing::WithParamInterface<SearchCase> {};

// Names each instantiation after the case, e.g.
// Searches/SearchKeysTest.ReturnOnTheCurrentLineChoosesItAndItsActionSaysSo/Clienti.
INSTANTIATE_TEST_SUITE_P(Searches, SearchKeysTest, ::testing::ValuesIn(kSearches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SearchKeysTest, ReturnOnTheCurrentLineChoosesItAndItsActionSaysSo) {
    const SearchCase& c = GetParam();
    {
        // Two records whose field 0 holds "Prova uno" and "Prova due" are appended, and the file
        // is closed at the end of the block before the window opens it, so the search has exactly
        // these two lines to show.
        RecordFile file = RecordFile::OpenOrCreate(c.fileName, *c.layout);
        RecordBuffer record(*c.layout);
        for (const char* text : {"Prova uno", "Prova due"}) {
            record.setText(0, QString::fromLatin1(text));
            file.append(record);
        }
        file.close();
    }
    std::unique_ptr<SearchWindow> search(c.make(c.fileName));
    ASSERT_TRUE(showActive(*search));
    // Runs the search as its button would; the list must then hold both records.
    search->cmdCerca();
    ASSERT_EQ(listCount(*search), 2);
    QListView* list = resultList(*search);
    // child(1) is the second line of the list as a screen reader sees it; its first action must
    // carry the window's own name for choosing a line.
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(list)->child(1);
    ASSERT_TRUE(line && line->actionInterface());
    EXPECT_EQ(line->actionInterface()->actionNames().value(0), QStringLiteral("Richiama la scheda"));
    list->setFocus();
    // Down moves the current line first, so the line Return chooses is one the keyboard reached;
    // Return must then close the window with Accepted, as a double click does.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(search->isVisible());
    EXPECT_EQ(search->result(), QDialog::Accepted);
}

}  // namespace
}  // namespace qv::test
