// The article picker over a small "Magazzino.pro": its lines, the product
// panel following the selection, the hand-back to the sale, and the stock
// discharge, also from two processes at once.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

#include "ProductFiles.h"
#include "common/records/ArchiveError.h"
#include "common/records/RecordFile.h"
#include "common/ui/card/Picks.h"
#include "common/ui/input/FieldRules.h"
#include "common/ui/window/Markers.h"
#include "products/Discharge.h"
#include "products/ImportaMagazzino.h"
#include "support/Fakes.h"
#include "support/Processes.h"
#include "support/ResultList.h"
#include "support/TabStops.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace product;
using test::child;

// Builds QStrings from UTF-8 literals, so accented texts compare equal to what the window shows.
QString S(const char* s) { return QString::fromUtf8(s); }

// The code appears in the description and the note, so equal-looking lines can still be told apart
// by their records. Valore starts at "0,00", so any other stored value was written by a discharge.
test::ProductFields article(const char* code, const char* stock, const char* cost = "2") {
    return {{Codice, S(code)},          {Tipologia, S("Pneumatico estivo")}, {Descrizione, S("Gomma ") + S(code)},
            {Prezzo, S("10,00")},       {Prezzo_con_Iva, S("12,20")},        {Giacenza, S(stock)},
            {Costo, S(cost)},           {Valore, S("0,00")},                 {Note, S("note di ") + S(code)}};
}

class ImportaMagazzinoTest : public test::SeamTest {
protected:
    ImportaMagazzinoTest() {
        // Every pick handed to the Registro marker lands in `picks`. The window is given that
        // marker and a quantity of 1, so a bare press discharges one unit.
        ArticlePickTargets::registerTarget(Marker::Registro, [this](const RecordPick& p) { picks.push_back(p); });
        window.setMarker(Marker::Registro);
        window.setQuantity(S("1"));
    }
    // The registration is removed here so that no later test reaches a lambda holding this
    // destroyed fixture.
    ~ImportaMagazzinoTest() override { ArticlePickTargets::unregisterTarget(Marker::Registro); }

    void search() { window.cmdCerca(); }
    void select(int row) { test::selectLine(window, row); }
    // The window counts as closed only once it has been accepted.
    bool closed() const { return window.result() == QDialog::Accepted; }

    // `picks` is declared before `window`, so it outlives the window, which may still hand back
    // picks while the fixture is being torn down.
    std::vector<RecordPick> picks;
    TfrmImportaMagazzino window;
};

TEST_F(ImportaMagazzinoTest, LinesShowTheNetPriceAndTheSaleGetsThePriceWithVat) {
    test::writeProducts({article("PZ-001", "4")});
    search();
    ASSERT_EQ(window.entries().size(), 1u);
    // Each line is the code padded to 32 characters, the description padded to 45, then the net
    // price padded to 15, then the stock. The price with VAT is not shown on the line.
    EXPECT_EQ(window.entries()[0].line,
              S("PZ-001").leftJustified(32) + S("Gomma PZ-001").leftJustified(45) + S("  Prezzo: ") +
                  S("10,00").leftJustified(15) + S("  Giacenza: 4"));
    EXPECT_EQ(child<QLabel>(window, "lblTrovate")->text(), S("Il presente elenco contiene 1 schede."));
    select(0);
    EXPECT_EQ(window.lblCodice->text(), S("PZ-001"));
    EXPECT_EQ(window.lblGiacenza->text(), S("4"));
    test::expectReadAsShown({window.lblCodice, window.lblDescrizione, window.lblGiacenza});
    // The position is the 1-based record number of the selected product.
    EXPECT_EQ(window.lblPosizione->text(), S("1"));
    // This button hands the record over without discharging. The sale receives the price with VAT
    // and the record number, and the stored stock stays "4".
    window.btnNonAggiornareClick();
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].record.text(Prezzo_con_Iva), S("12,20"));
    EXPECT_EQ(picks[0].record.text(Tipologia), S("Pneumatico estivo"));
    EXPECT_EQ(picks[0].recordNumber, 1);
    EXPECT_TRUE(closed());
    EXPECT_EQ(test::storedProduct(1).text(Giacenza), S("4")) << "no discharge";
}

// Tab follows the screen: the find box and the list, then the quantity and
// the import buttons under the list, then Stampa and Chiudi at the foot.
TEST_F(ImportaMagazzinoTest, TabFollowsTheScreen) {
    test::writeProducts({article("PZ-001", "4")});
    ASSERT_TRUE(test::showActive(window));
    search();
    // The chain starts at txtTrova and lists every stop in screen order down to btnChiudi.
    EXPECT_EQ(test::tabOrderFrom(window, "txtTrova"),
              (QStringList{"txtTrova", "btnTrova", "lstRecords", "txtQuant", "btnAggiorna", "btnNonAggiornare",
                           "btnStampa", "btnChiudi"}));
}

// The discharge as a table: the quantity against the stock as stored, the
// stock and value written back, the sale filled only when it happened.
TEST_F(ImportaMagazzinoTest, DischargeTable) {
    struct Case {
        const char* stock;
        const char* cost;
        const char* quantity;
        const char* storedStock;
        const char* storedValue;
        // When a message is present, nothing is handed to the sale and the window is not accepted.
        std::optional<QString> message;  // a warning, and the window stays
    };
    // Worked rows: "10" less "2,5" stores "7,5" and a value of 7,5 × 3 = 22,50, so the stored
    // stock keeps its fraction. "05" with an empty quantity is rewritten as "5" with a value of 5
    // × 3 = 15,00. "2" less "3" warns and writes nothing, so Valore keeps the article's "0,00". A
    // cost of "caro" still stores the stock but gives a value of 0,00.
    const Case cases[] = {
        {"1", "2", "1", "0", "0,00", std::nullopt},
        {"10", "3", "2,5", "7,5", "22,50", std::nullopt},
        {"05", "3", "", "5", "15,00", std::nullopt},  // an empty quantity discharges nothing but rewrites
        {"2", "3", "3", "2", "0,00", kOverStockMessage},
        {"2", "3", "2", "0", "0,00", std::nullopt},   // all of it
        {"2", "3", "-1", "2", "0,00", kBadQuantityMessage},
        {"", "3", "0", "0", "0,00", std::nullopt},    // a blank stock counts as 0
        {"tanti", "3", "1", "tanti", "0,00", kBadStockMessage},
        {"4", "caro", "1", "3", "0,00", std::nullopt},  // no cost, no value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stock << " less " << c.quantity);
        // Removing the file makes each case's product record 1 again.
        QFile::remove(path(kProductFileName));
        test::writeProducts({article("A", c.stock, c.cost)});
        picks.clear();
        dialogs.messages.clear();
        // Each case gets a fresh window, so no earlier acceptance or selection carries over.
        TfrmImportaMagazzino w;
        w.setMarker(Marker::Registro);
        w.setQuantity(S(c.quantity));
        w.cmdCerca();
        test::selectLine(w, 0);
        w.btnAggiornaClick();
        const RecordBuffer stored = test::storedProduct(1);
        EXPECT_EQ(stored.text(Giacenza), S(c.storedStock));
        EXPECT_EQ(stored.text(Valore), S(c.storedValue));
        // The note is unchanged after the press, so the press writes back only the stock and the
        // value.
        EXPECT_EQ(stored.text(Note), S("note di A"));
        if (c.message) {
            EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Warning, *c.message}}));
            EXPECT_TRUE(picks.empty());
            EXPECT_NE(w.result(), int(QDialog::Accepted));
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
            ASSERT_EQ(picks.size(), 1u);
            // The pick carries the stock as it is after the discharge, not as the list showed it.
            EXPECT_EQ(picks[0].record.text(Giacenza), S(c.storedStock)) << "the sale sees the product after it";
            EXPECT_EQ(w.lblGiacenza->text(), S(c.storedStock));
            EXPECT_EQ(w.result(), int(QDialog::Accepted));
        }
    }
}

// Equal lines are two choices: each line discharges its own product, and the
// panel follows the selection wherever it moves.
TEST_F(ImportaMagazzinoTest, ThePanelFollowsTheSelectionAndEqualLinesKeepTheirProducts) {
    test::ProductFields first = article("B", "10"), second = article("B", "10");
    first[Note] = S("il primo");
    second[Note] = S("il secondo");
    test::writeProducts({article("A", "1"), first, second});
    search();
    ASSERT_EQ(window.entries().size(), 3u);
    // The two "B" records produce identical lines, yet the checks below show that each line stays
    // tied to its own record.
    EXPECT_EQ(window.entries()[1].line, window.entries()[2].line);
    select(0);
    EXPECT_EQ(window.lblCodice->text(), S("A"));
    child<QLineEdit>(window, "txtTrova")->setText(S("b "));
    window.cmdTrova();  // find-next moves the selection to line 1
    EXPECT_EQ(window.lblCodice->text(), S("B"));
    EXPECT_EQ(window.lblPosizione->text(), S("2"));
    select(2);
    EXPECT_EQ(window.lblPosizione->text(), S("3"));
    window.setQuantity(S("4"));
    window.btnAggiornaClick();
    // Record 3 goes from 10 to 10 − 4 = 6, while record 2, with the identical line, keeps 10.
    EXPECT_EQ(test::storedProduct(3).text(Giacenza), S("6"));
    EXPECT_EQ(test::storedProduct(2).text(Giacenza), S("10"));
    EXPECT_EQ(test::storedProduct(1).text(Giacenza), S("1"));
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].record.text(Note), S("il secondo"));
}

// The stock is tested as the file has it at the press, not as the list or
// the panel saw it: another workstation may have sold some meanwhile.
TEST_F(ImportaMagazzinoTest, TheQuantityIsTestedAgainstTheStockReadAtThePress) {
    test::writeProducts({article("A", "5")});
    search();
    select(0);
    ASSERT_EQ(window.lblGiacenza->text(), S("5"));
    {
        RecordFile file = RecordFile::OpenOrCreate(kProductFileName, kProductLayout);
        RecordBuffer r(kProductLayout);
        file.read(0, r);
        r.setText(Giacenza, S("1"));
        file.overwrite(0, r);
    }
    window.setQuantity(S("3"));
    window.btnAggiornaClick();
    // The quantity 3 is tested against the 1 now in the file, not the 5 the panel showed, so the
    // press gets the over-stock warning.
    EXPECT_EQ(dialogs.texts(), QStringList{kOverStockMessage});
    EXPECT_EQ(window.lblGiacenza->text(), S("1")) << "the panel shows the stock just read";
    EXPECT_EQ(test::storedProduct(1).text(Giacenza), S("1"));
    EXPECT_TRUE(picks.empty());
}

TEST_F(ImportaMagazzinoTest, NoSelectionWarnsAndAFileErrorIsSaid) {
    test::writeProducts({article("A", "5")});
    search();
    // With no line selected, both buttons warn and do nothing else.
    window.btnAggiornaClick();
    window.btnNonAggiornareClick();
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Warning, kSelectArticleMessage},
                                                           {MessageKind::Warning, kSelectArticleMessage}}));
    select(0);
    dialogs.messages.clear();
    ASSERT_TRUE(QFile::remove(path(kProductFileName)));
    // A directory in the file's place makes the archive impossible to open.
    ASSERT_TRUE(QDir(folder()).mkdir(kProductFileName));
    window.btnAggiornaClick();
    window.btnNonAggiornareClick();
    // The access failure is a plain message, not a warning, and it comes once for each button.
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Plain, kArchiveAccessMessage},
                                                           {MessageKind::Plain, kArchiveAccessMessage}}));
    EXPECT_TRUE(picks.empty());
    EXPECT_FALSE(closed()) << "nothing done: the user may try again";
}

// Another marker than the sale's hands nothing over; the discharge still
// happens, as the press asked.
TEST_F(ImportaMagazzinoTest, AnUnknownMarkerHandsNothingBack) {
    test::writeProducts({article("A", "5")});
    // A marker given as the plain string "Registro" does not reach the target registered for
    // Marker::Registro, so nothing is handed over.
    window.setMarker(S("Registro"));
    search();
    select(0);
    window.btnAggiornaClick();
    EXPECT_TRUE(picks.empty());
    // The discharge still takes the constructor's quantity of 1, so 5 becomes 4.
    EXPECT_EQ(test::storedProduct(1).text(Giacenza), S("4"));
    EXPECT_TRUE(closed());
}

// Two workstations discharging the same product at once: every discharge
// counts.
TEST_F(ImportaMagazzinoTest, TwoProcessesDischargingTheSameProductLoseNothing) {
    constexpr int kEach = 150;
    test::writeProducts({article("A", "1000", "2"), article("B", "7")});
    // Each process reopens the file for every discharge, so each one reads the stock that the
    // other process last wrote. Any outcome other than Done returns false and fails the run.
    ASSERT_TRUE(test::RunInProcesses(2, [](int) {
        for (int i = 0; i < kEach; ++i) {
            RecordFile file = RecordFile::OpenOrCreate(kProductFileName, kProductLayout);
            if (DischargeStock(file, 0, QStringLiteral("1")).outcome != DischargeOutcome::Done) return false;
            file.close();
        }
        return true;
    }));
    // 2 processes × 150 discharges of 1 leave 1000 − 300 = 700. The value is 2 × 700, stored as
    // "1400,00". Product B is never touched.
    EXPECT_EQ(test::storedProduct(1).text(Giacenza), QString::number(1000 - 2 * kEach));
    EXPECT_EQ(test::storedProduct(1).text(Valore), QStringLiteral("%1,00").arg(2 * (1000 - 2 * kEach)));
    EXPECT_EQ(test::storedProduct(2).text(Giacenza), S("7"));
}

TEST_F(ImportaMagazzinoTest, TheQuantityKeepsSixCharactersAndIsRoundedOnLeaving) {
    ASSERT_TRUE(test::showActive(window));
    test::writeProducts({article("A", "5")});
    search();
    window.txtQuant->clear();
    window.txtQuant->setFocus();
    test::typeText(window.txtQuant, S("1,23456789x"));
    // Only six characters are kept, and the trailing "x" is refused, leaving "1,2345".
    EXPECT_EQ(window.txtQuant->text(), S("1,2345"));
    QTest::keyClick(window.txtQuant, Qt::Key_Return);
    EXPECT_TRUE(window.btnAggiorna->hasFocus());
    // Return moves the focus on but does not round the text.
    EXPECT_EQ(window.txtQuant->text(), S("1,2345"));
    window.txtQuant->setText(S("2,50"));
    RunLeaveRule(window.txtQuant);
    // The leave rule drops the trailing zero: "2,50" becomes "2,5".
    EXPECT_EQ(window.txtQuant->text(), S("2,5"));
    window.txtQuant->clear();
    RunLeaveRule(window.txtQuant);
    EXPECT_EQ(window.txtQuant->text(), QString()) << "empty stays empty until an import";
}

}  // namespace
}  // namespace qv
