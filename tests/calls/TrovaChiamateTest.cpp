// The call search: its filters over a small year, and the chosen call loaded
// into the card with its number (its line: tests/common/RegisterLinesTest).
#include <QLineEdit>
#include <QPushButton>

#include "CallsFixture.h"
#include "calls/TrovaChiamate.h"
#include "support/ResultList.h"

namespace qv::test {
namespace {

class TrovaChiamateTest : public CallsFixture {
protected:
    // Records 1 to 3 are: March by Bianchi (casa), May by Bianchi with a note that mentions March
    // (auto), and March by Gialli (vita).
    TrovaChiamateTest() {
        writeRecords(QStringLiteral("2024.tel"), kCallLayout,
                     QList<CallTexts>{
                         callOn("05/03/2024", "09:30",
                                {{call::MeseRit, "Marzo"}, {call::Oggetto, "Polizza casa"},
                                 {call::Cliente, "Verdi Giuseppe Maria Antonio Luigi"}, {call::Recapito, "0543 1"},
                                 {call::Operatore, "Bianchi"}}),
                         callOn("12/05/2024", "10:00",
                                {{call::MeseRit, "Maggio"}, {call::Oggetto, "Polizza auto"},
                                 {call::Cliente, "Rossi Mario"}, {call::Note, "richiamare a marzo"},
                                 {call::Operatore, "Bianchi"}}),
                         callOn("20/03/2024", "11:15",
                                {{call::MeseRit, "Marzo"}, {call::Oggetto, "Polizza vita"},
                                 {call::Cliente, "Neri Anna"}, {call::Operatore, "Gialli"}}),
                     });
        openYear(QStringLiteral("2024"));
    }

    // Opens the search from the card, fills the filters, searches, and
    // hands the window to `then`.
    void search(const std::map<const char*, QString>& filters, std::function<void(TfrmTrovaChiamate&)> then) {
        // The expectation is armed before the click, so the modal search window is filled and
        // searched while the click runs. cmdCerca is called directly instead of through its
        // button.
        expectDialog(dialogs, QStringLiteral("frmTrovaChiamate"), [&](QDialog& d) {
            auto& window = static_cast<TfrmTrovaChiamate&>(d);
            for (const auto& [name, value] : filters) child<QLineEdit>(d, name)->setText(value);
            window.cmdCerca();
            then(window);
        });
        click(card(), "cmdTrova");
    }
};

TEST_F(TrovaChiamateTest, EveryFilledFilterMustMatch) {
    struct Case {
        std::map<const char*, QString> filters;
        QStringList subjects;
    };
    // The filters are matched case-insensitively as parts of the text, and all filled filters must
    // match. "/03/" and "rossi" match different calls, so that case finds none.
    const Case cases[] = {
        {{}, {"Polizza auto", "Polizza casa", "Polizza vita"}},
        // "mar" is in March and in a note; "marzo" only in the months.
        {{{"txtMeseRit", "mar"}}, {"Polizza casa", "Polizza vita"}},
        {{{"txtMeseRit", "MARZO"}, {"txtOperatore", "bianchi"}}, {"Polizza casa"}},
        {{{"txtNote", "marzo"}}, {"Polizza auto"}},
        {{{"txtDataRit", "/03/"}, {"txtCliente", "rossi"}}, {}},
        // A filter of blanks counts for nothing.
        {{{"txtZona", "   "}, {"txtOggetto", "vita"}}, {"Polizza vita"}},
    };
    for (const Case& c : cases) {
        QStringList found;
        search(c.filters, [&](TfrmTrovaChiamate& w) {
            // Each entry gives a record number, and the subject is read back from the file to show
            // which calls matched.
            for (size_t i = 0; i < w.entries().size(); ++i) {
                found << storedRecord(QStringLiteral("2024.tel"), kCallLayout, w.entries().recordNumber(i))
                             .text(call::Oggetto);
            }
            // The count label states the number of matches, even when that number is zero.
            EXPECT_EQ(child<QLabel>(w, "lblTrovate")->text(),
                      QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.subjects.size()));
        });
        // The entries' order is not checked, so both lists are compared sorted.
        found.sort();
        EXPECT_EQ(found, c.subjects);
    }
}

TEST_F(TrovaChiamateTest, AChosenLineLoadsItsCallIntoTheCard) {
    // Only Polizza vita, record 3, matches. Choosing its line and reloading puts it into the card
    // at position 3, with its stored date, time and month.
    search({{"txtOggetto", "vita"}}, [](TfrmTrovaChiamate& w) {
        ASSERT_EQ(listCount(w), 1);
        selectLine(w, 0);
        w.cmdRicarica();
    });
    EXPECT_EQ(card().position()->text(), QStringLiteral("3"));
    EXPECT_EQ(text(call::Cliente), QStringLiteral("Neri Anna"));
    EXPECT_EQ(text(call::DataRit), QStringLiteral("20/03/2024"));
    EXPECT_EQ(text(call::OraRit), QStringLiteral("11:15"));
    EXPECT_EQ(text(call::MeseRit), QStringLiteral("Marzo"));
    EXPECT_EQ(text(call::AnnoRit), QStringLiteral("2024"));
}

}  // namespace
}  // namespace qv::test
