// The recontact list: which customers it lists and how, the reload of the
// chosen line's own record, find-next and print.
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CustomerFiles.h"
#include "common/ui/card/Picks.h"
#include "customers/Ricontatta.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/ResultList.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace customer;
using test::child;

class RicontattaTest : public test::SeamTest {
protected:
    RicontattaTest() {
        CustomerPickTargets::registerTarget(QStringLiteral("clienti"), [this](const CustomerPick& p) {
            picked.push_back({p.record.text(Note), p.recordNumber});
        });
    }
    ~RicontattaTest() override { CustomerPickTargets::unregisterTarget(QStringLiteral("clienti")); }
    std::vector<std::pair<QString, qint64>> picked;
};

// Only records whose Ricontatta text is exactly "Sì" are listed. "No", a missing flag and a
// lowercase "sì" are all dropped, so two of the five records remain.
TEST_F(RicontattaTest, ListsOnlyExactlyFlaggedCustomersWithTheirPendingIssues) {
    test::writeCustomers({
        {{Cliente, QStringLiteral("Verdi Luca")}, {Ricontatta, QStringLiteral("Sì")}, {Questioni, QStringLiteral("preventivo")},
         {Note, QStringLiteral("note di Verdi")}, {Recapito, QStringLiteral("0612")}, {Prodotti, QStringLiteral("caffè")}},
        {{Cliente, QStringLiteral("Neri Anna")}, {Ricontatta, QStringLiteral("No")}},
        {{Cliente, QStringLiteral("Gialli Ugo")}},
        {{Cliente, QStringLiteral("Blu Ada")}, {Ricontatta, QStringLiteral("sì")}},
        {{Cliente, QStringLiteral("bianchi Eva")}, {Ricontatta, QStringLiteral("Sì")}, {Occupazione, QStringLiteral("medico")}},
    });
    TfrmRicontatta list;
    list.fill();
    const auto& e = list.entries();
    ASSERT_EQ(e.size(), 2u);
    // The sort ignores case: "bianchi Eva" comes before "Verdi Luca" even though a lowercase b has
    // a higher code than V. The name is padded to 28 columns, and the record number counts from 1,
    // so the fifth record written is 5.
    EXPECT_EQ(e[0].line, QStringLiteral("bianchi Eva                 Tel.                  medico                     Prod.                                 "));
    EXPECT_EQ(e[0].recordNumber, 5);
    // Questioni ends the line unpadded. Note is not shown on the line, although the record has
    // one.
    EXPECT_EQ(e[1].line, QStringLiteral("Verdi Luca                  Tel. 0612             "
                                        "                           Prod. caffè                           preventivo"));
    EXPECT_EQ(test::listCount(list), 2);
    // Unlike the search window, this list has no count label.
    EXPECT_EQ(list.findChild<QLabel*>(QStringLiteral("lblTrovate")), nullptr);  // no count label
}

// Identical lines: the double click loads the record its line came from, not
// the last equal one in the file.
TEST_F(RicontattaTest, DoubleClickLoadsTheRecordTheLineCameFrom) {
    // Both records give the same list line, and Note is not part of it. Only the first record is
    // flagged, so a lookup by line text alone could land on the second.
    const test::CustomerFields same{{Cliente, QStringLiteral("Rossi Mario")}, {Questioni, QStringLiteral("fattura")}};
    test::CustomerFields first = same, second = same;
    first[Ricontatta] = QStringLiteral("Sì");
    first[Note] = QStringLiteral("il primo");
    second[Note] = QStringLiteral("il secondo, non segnato");
    test::writeCustomers({first, second});

    dialogs.modalScripts.push_back([](QDialog& d) {
        test::selectLine(d, 0);
        static_cast<TfrmRicontatta&>(d).cmdRicarica();
        return d.result();
    });
    OpenRecontactList(nullptr);
    ASSERT_EQ(picked.size(), 1u);
    // The pick carries the first record's note and number 1, so the line kept its own record
    // number.
    EXPECT_EQ(picked[0], (std::pair<QString, qint64>{QStringLiteral("il primo"), 1}));
}

// FakePrinting collects each job's document, so the page's texts can be read here.
TEST_F(RicontattaTest, FindNextOnAnEmptyListAndPrintOfTheLines) {
    test::FakePrinting printing;
    test::writeCustomers({{{Cliente, QStringLiteral("Rossi")}, {Ricontatta, QStringLiteral("Sì")}},
                          {{Cliente, QStringLiteral("Bruni")}, {Ricontatta, QStringLiteral("Sì")}}});
    TfrmRicontatta list;
    list.fill();
    child<QPushButton>(list, "btnStampa")->click();
    ASSERT_EQ(printing.jobs.size(), 1u);
    const ReportDocument& doc = printing.jobs[0].doc;
    EXPECT_EQ(doc.pages[0].text(QStringLiteral("txtTitolo")), kRecontactTitle);
    // txtRiepilogo holds the listed lines in list order, joined by single newlines.
    EXPECT_EQ(doc.pages[0].text(QStringLiteral("txtRiepilogo")),
              list.entries()[0].line + QLatin1Char('\n') + list.entries()[1].line);

    TfrmRicontatta empty;
    // With the archive removed before fill, the list is empty. Find then shows a plain message
    // instead of searching.
    QFile::remove(path(QStringLiteral("Clienti.pro")));
    empty.fill();
    child<QPushButton>(empty, "btnTrova")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

}  // namespace
}  // namespace qv
