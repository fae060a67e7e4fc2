// The staff search and picker: its line, its criteria, the count, and what
// each marker's receiver is handed (fake receivers stand for the staff card
// and the schedule card).
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>
#include <map>

#include "StaffFiles.h"
#include "common/records/ArchiveError.h"
#include "common/records/StaffName.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Markers.h"
#include "staff/TrovaIstruttori.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/ResultList.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace staff;
using test::child;

QString S(const char* s) { return QString::fromUtf8(s); }

// Writes four staff records and registers a fake receiver under each of the three markers. Sorted,
// the list reads: row 0 the blank card (record 3), row 1 bianchi (record 2), row 2 bianchi (record
// 4), row 3 Rossi (record 1).
class TrovaIstruttoriTest : public test::SeamTest {
protected:
    TrovaIstruttoriTest() {
        // Records 2 and 4 differ only in the VAT number and the family field, neither of which
        // appears on a list line, so their lines come out identical.
        test::writeStaff({
            {{Cognome, S("Rossi")}, {Nome, S("Mario")}, {CodFisc, S("RSSMRA80A01H501U")}, {Codice, S("Agente di zona")},
             {Recapito, S("333 1234567")}, {Note, S(" automunito ")}, {Categoria, S("Commercio")},
             {Acquisto, S("Tempo indeterminato")}},
            {{Cognome, S("bianchi")}, {Nome, S("Luca")}, {Codice, S("Operatore telefonico")},
             {Familiari, S("Lunedì e martedì mattina")}, {Note, S("turno A")}},
            {},  // a card with neither surname nor name
            {{Cognome, S("bianchi")}, {Nome, S("Luca")}, {Codice, S("Operatore telefonico")}, {Note, S("turno A")},
             {Iva, S("01234567890")}},
        });
        for (const QString& m : kMarkers) {
            // The receiver logs the registered marker rather than the one passed to the picker.
            // For the card it logs the VAT number, which tells the two identical bianchi lines
            // apart.
            StaffPickTargets::registerTarget(m, [this, m](const RecordPick& p) {
                // The schedule's receivers take the name; the card the whole record.
                picks.push_back({m, m == Marker::Istruttori ? p.record.text(Iva) : StaffFullName(p.record),
                                 p.recordNumber});
            });
        }
    }
    // Withdraws the receivers so later tests find no stale targets that capture this fixture.
    ~TrovaIstruttoriTest() override {
        for (const QString& m : kMarkers) StaffPickTargets::unregisterTarget(m);
    }

    // An empty map searches with every criterion left as the window opened.
    void search(TfrmTrovaIstruttori& w, const std::map<const char*, QString>& criteria = {}) {
        for (const auto& [name, text] : criteria) child<QLineEdit>(w, name)->setText(text);
        w.cmdCerca();
    }
    // Each pick uses a fresh window and searches before setting the marker, so the row numbers
    // follow the sorted order listed on the fixture.
    void pick(const QString& marker, int row) {
        TfrmTrovaIstruttori w;
        search(w);
        w.setMarker(marker);
        test::selectLine(w, row);
        w.cmdRicarica();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }

    struct Pick {
        QString marker;
        QString value;
        qint64 number;
        bool operator==(const Pick&) const = default;
    };
    const QStringList kMarkers{Marker::Istruttori, Marker::Scadenzario, Marker::ScadenzarioOp};
    std::vector<Pick> picks;
};

// The surname and name, "Bartolomucci-Santangelo Maria" (29 characters), are cut to 28. The duty
// field is cut to its first 24 characters, "Responsabile commerciale", and the phone to 14. The
// notes are trimmed but never cut.
TEST_F(TrovaIstruttoriTest, TheLineCutsTheFieldTextsAndKeepsTheNotesWhole) {
    RecordBuffer r(kStaffLayout);
    r.setText(Cognome, S("Bartolomucci-Santangelo"));
    r.setText(Nome, S("Maria"));
    r.setText(CodFisc, S("BRTMRA80A41H501Z"));
    r.setText(Codice, S("Responsabile commerciale di area"));
    r.setText(Recapito, S("0543 1234567890"));
    r.setText(Note, S("  note lunghe, mai tagliate  "));
    EXPECT_EQ(BuildStaffListLine(r), S("Bartolomucci-Santangelo Mari  C.F. BRTMRA80A41H501Z  Mans. Responsabile "
                                       "commerciale  Tel. 0543 123456789  Note: note lunghe, mai tagliate"));
}

TEST_F(TrovaIstruttoriTest, NoCriterionListsEveryCardSortedAndCountsThem) {
    TfrmTrovaIstruttori w;
    EXPECT_EQ(w.windowTitle(), S(" Trova operatori e agenti in archivio"));
    search(w, {{"txtNote", S("  ")}});
    ASSERT_EQ(w.entries().size(), 4u);
    // The card with no names still fills the 28-character name column with blanks before " C.F. ".
    EXPECT_TRUE(w.entries()[0].line.startsWith(QString(28, QLatin1Char(' ')) + S("  C.F. ")));
    // "bianchi" sorts before "Rossi", which a plain code-unit order would not do, since 'R' comes
    // before 'b'.
    EXPECT_TRUE(w.entries()[1].line.startsWith(S("bianchi Luca")));
    EXPECT_EQ(w.entries()[1].line, w.entries()[2].line);
    EXPECT_TRUE(w.entries()[3].line.startsWith(S("Rossi Mario")));
    EXPECT_EQ(child<QLabel>(w, "lblTrovate")->text(), S("Il presente riepilogo contiene 4 schede."));

    TfrmTrovaIstruttori one;
    // Criteria match as case-folded substrings, and all of them must hold, so only record 1
    // qualifies. The count keeps the plural "schede" even for one card.
    search(one, {{"txtCodice", S("AGENTE")}, {"txtAcquisto", S("indeterminato")}});
    ASSERT_EQ(one.entries().size(), 1u);
    EXPECT_EQ(one.entries()[0].recordNumber, 1);
    EXPECT_EQ(child<QLabel>(one, "lblTrovate")->text(), S("Il presente riepilogo contiene 1 schede."));

    TfrmTrovaIstruttori none;
    search(none, {{"txtFamiliari", S("LUNEDÌ")}});  // only A to Z are folded
    EXPECT_TRUE(none.entries().empty());
    EXPECT_EQ(child<QLabel>(none, "lblTrovate")->text(), S("Il presente riepilogo contiene 0 schede."));
}

// The card takes the whole record and its number; the schedule's agent and
// operator take surname and name, a single blank for a card without them.
TEST_F(TrovaIstruttoriTest, EachMarkerHandsTheChosenCardToItsReceiver) {
    // Row 2 is record 4, so the card receives VAT "01234567890". The marker's surrounding blanks
    // are ignored.
    pick(S(" istruttori "), 2);  // the second of the two identical lines: record 4
    pick(Marker::Scadenzario, 3);
    pick(Marker::ScadenzarioOp, 1);
    pick(Marker::Scadenzario, 0);
    // A marker that differs only in case reaches no receiver, so this call adds nothing to picks.
    pick(S("Scadenzario"), 3);  // not a marker of this picker
    EXPECT_EQ(picks, (std::vector<Pick>{{S("istruttori"), S("01234567890"), 4},
                                        {S("scadenzario"), S("Rossi Mario"), 1},
                                        {S("scadenzario_op"), S("bianchi Luca"), 2},
                                        {S("scadenzario"), S(" "), 3}}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TrovaIstruttoriTest, AnArchiveThatCannotBeOpenedKeepsTheCriteria) {
    // A folder with the archive's name cannot be opened as the file, which forces the access
    // error.
    QFile::remove(path(QString::fromLatin1(kStaffFileName)));
    ASSERT_TRUE(QDir(folder()).mkdir(QString::fromLatin1(kStaffFileName)));
    TfrmTrovaIstruttori w;
    search(w);
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Plain, kArchiveAccessMessage}}));
    // The start panel stays shown, so the typed criteria are still there to retry.
    EXPECT_FALSE(child<QWidget>(w, "panAvvio")->isHidden());
}

TEST_F(TrovaIstruttoriTest, ReturnWalksTheCriteriaAndPrintCarriesTheTitle) {
    TfrmTrovaIstruttori w;
    ASSERT_TRUE(test::showActive(w));
    QStringList order;
    QWidget* at = child<QWidget>(w, "txtCognome");
    // Eleven presses show ten criteria in Return order, followed by the wrap back from the notes
    // to the surname.
    for (int i = 0; i < 11; ++i) {
        order << at->objectName();
        at->setFocus();
        QTest::keyClick(at, Qt::Key_Return);
        at = QApplication::focusWidget();
    }
    EXPECT_EQ(order, (QStringList{"txtCognome", "txtNome", "txtCodice", "txtCategoria", "txtCodFisc", "txtIva",
                                  "txtFamiliari", "txtProdotti", "txtAcquisto", "txtNote", "txtCognome"}));
    test::FakePrinting printing;
    search(w, {{"txtCognome", S("bianchi")}});
    child<QPushButton>(w, "btnStampa")->click();
    ASSERT_EQ(printing.jobs.size(), 1u);
    EXPECT_EQ(printing.jobs[0].doc.pages[0].text(S("txtTitolo")), S("Riepilogo operatori e agenti in archivio"));
    // The search for "bianchi" finds two cards, whose lines are joined by a single newline.
    EXPECT_EQ(printing.jobs[0].doc.pages[0].text(S("txtRiepilogo")).count(QLatin1Char('\n')), 1);
}

}  // namespace
}  // namespace qv
