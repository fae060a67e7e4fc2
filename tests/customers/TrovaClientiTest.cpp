// The customer search window over a small "Clienti.pro" built here: junk in
// unused bytes, an all-zero record, an empty flag, two customers with the same
// list line and a partial trailing record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>
#include <map>

#include "common/records/ArchiveError.h"
#include "common/records/CustomerRecord.h"
#include "common/records/RecordFile.h"
#include "common/ui/card/Picks.h"
#include "customers/TrovaClienti.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/ResultList.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using test::child;

// A record as another program may have left it: every byte junk, then each
// given field's length byte and text written over it.
QByteArray junkRecord(const std::map<int, QByteArray>& fields) {
    // Every length byte is set to 0 first, so fields not given read as empty despite the junk
    // after them. Each given field then gets a one-byte length followed by its bytes, so texts
    // must stay under 256 bytes.
    QByteArray rec(kCustomerLayout.size(), '\xa7');
    for (int f = 0; f < customer::FieldCount; ++f) rec[kCustomerLayout.offset(f)] = 0;
    for (const auto& [field, text] : fields) {
        char* p = rec.data() + kCustomerLayout.offset(field);
        p[0] = static_cast<char>(text.size());
        std::memcpy(p + 1, text.constData(), static_cast<size_t>(text.size()));
    }
    return rec;
}

class TrovaClientiTest : public test::SeamTest {
protected:
    // Record numbers count from 1: Rossi is 1, the zero record 2, the two "Bianchi Luca" records 3
    // and 4, and Verdi 5. The trailing bytes are not a whole record.
    TrovaClientiTest() {
        using namespace customer;
        QByteArray file;
        file += junkRecord({{Cliente, "Rossi Mario"}, {Recapito, "333 1234567"}, {Occupazione, "Impiegato"},
                            {Prodotti, "Polizza vita"}, {Note, " cliente storico "}, {ComuneRes, "Forl\xec"},
                            {CodFisc, "RSSMRA"}});  // the flag stays empty
        file += QByteArray(kCustomerLayout.size(), '\0');
        file += junkRecord({{Cliente, "Bianchi Luca"}, {CodFisc, "BNCLCU01"}, {Ricontatta, "S\xec"}});
        file += junkRecord({{Cliente, "Bianchi Luca"}, {CodFisc, "BNCLCU02"}});
        file += junkRecord({{Cliente, "Verdi Giuseppe Maria Antonio Luigi"}, {Occupazione, "Impiegata"},
                            {Zona, "Nord"}, {Note, QByteArray(200, 'n')}, {Ricontatta, "No"}});
        file += QByteArray(1000, 'Q');  // a record cut short
        writeFile(file);
        // One target is registered per marker. Each one records the marker, the picked record's
        // CodFisc and its number.
        for (const char* m : {"clienti", "chiamate", "registro", "scadenzario", "riepilogo"}) {
            const QString marker = QString::fromLatin1(m);
            CustomerPickTargets::registerTarget(marker, [this, marker](const CustomerPick& p) {
                picks.push_back({marker, p.record.text(customer::CodFisc), p.recordNumber});
            });
        }
    }
    // All five markers are unregistered, so no registered target keeps a capture of this destroyed
    // fixture.
    ~TrovaClientiTest() override {
        for (const char* m : {"clienti", "chiamate", "registro", "scadenzario", "riepilogo"}) {
            CustomerPickTargets::unregisterTarget(QString::fromLatin1(m));
        }
    }

    // ASSERT inside a void helper leaves only the helper. The failure is still recorded, but the
    // test goes on.
    void writeFile(const QByteArray& bytes) {
        QFile f(path(kCustomerFileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // The criteria are keyed by control name. With no criteria the search runs on whatever the
    // controls hold.
    void search(const std::map<const char*, QString>& criteria = {}) {
        for (const auto& [name, text] : criteria) child<QLineEdit>(window, name)->setText(text);
        window.cmdCerca();
    }
    QStringList listed() { return test::listLines(window); }
    // The marker is set before the selection and the reload, so the pick goes to that marker's
    // target.
    void pick(int row, const QString& marker) {
        window.setMarker(marker);
        test::selectLine(window, row);
        window.cmdRicarica();
    }

    // The defaulted == lets whole pick vectors be compared field by field.
    struct Pick {
        QString marker;
        QString codFisc;
        qint64 number;
        bool operator==(const Pick&) const = default;
    };
    std::vector<Pick> picks;
    // Members are built before the constructor body writes the file, so the window must read the
    // archive at search time, not at construction.
    TfrmTrovaClienti window;
};

// The name is cut to 26 characters plus two spaces, e.g. "Verdi Giuseppe Maria Anton". The phone
// is cut to 15 characters, giving "0543 1234567890". The note is trimmed at both ends but keeps
// its inner double space and is never cut.
TEST_F(TrovaClientiTest, ListLinesArePaddedCutAndSeparatedWithNotesWhole) {
    RecordBuffer r(kCustomerLayout);
    r.setText(customer::Cliente, QStringLiteral("Verdi Giuseppe Maria Antonio Luigi"));
    r.setText(customer::Recapito, QStringLiteral("0543 123456789012345"));
    r.setText(customer::Occupazione, QStringLiteral("Impiegata"));
    r.setText(customer::Prodotti, QStringLiteral("Mutuo"));
    r.setText(customer::Note, QStringLiteral("  nota lunga  oltre ogni larghezza di colonna, mai tagliata  "));
    EXPECT_EQ(BuildCustomerListLine(r),
              QStringLiteral("Verdi Giuseppe Maria Anton  Tel. 0543 1234567890  Impiegata                  "
                             "Prod. Mutuo                           nota lunga  oltre ogni larghezza di colonna, "
                             "mai tagliata"));
}

// A criterion made only of spaces counts as none. Every whole record is listed, the partial
// trailing bytes are not, and the zero record's empty name sorts first.
TEST_F(TrovaClientiTest, NoCriterionListsEveryWholeRecordSorted) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Trova clienti in archivio"));
    search({{"txtCliente", QStringLiteral("   ")}});
    const QStringList lines = listed();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("                            Tel. "))) << "the all-zero record";
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Bianchi Luca")));
    // The two Bianchi records give identical lines, and both are kept.
    EXPECT_EQ(lines[1], lines[2]);
    // " cliente storico " appears trimmed at the end of the line.
    EXPECT_EQ(lines[3], QStringLiteral("Rossi Mario                 Tel. 333 1234567      Impiegato                  "
                                       "Prod. Polizza vita                    cliente storico"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Verdi Giuseppe Maria Anton  Tel. ")));
    EXPECT_EQ(child<QLabel>(window, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 5 schede."));
    // After a search the criteria panel is hidden and the results panel is shown.
    EXPECT_TRUE(child<QWidget>(window, "panAvvio")->isHidden());
    EXPECT_FALSE(child<QWidget>(window, "panContainer")->isHidden());
    EXPECT_TRUE(dialogs.messages.empty());
}

// Matching ignores case, and all given criteria must hold. "IMPIEGAT" fits both Rossi and Verdi,
// and the zone "nord" leaves only Verdi.
TEST_F(TrovaClientiTest, CriteriaFilterAndNothingFoundStillShowsTheResults) {
    search({{"txtOccupazione", QStringLiteral("IMPIEGAT")}, {"txtZona", QStringLiteral("nord")}});
    ASSERT_EQ(listed().size(), 1);
    EXPECT_TRUE(listed()[0].startsWith(QStringLiteral("Verdi")));
    EXPECT_EQ(child<QLabel>(window, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));

    // A search with no match still shows the results panel, with a count of 0.
    TfrmTrovaClienti empty;
    child<QLineEdit>(empty, "txtComuneRes")->setText(QStringLiteral("FORLÌ"));  // ì is not folded
    empty.cmdCerca();
    EXPECT_EQ(empty.entries().size(), 0u);
    EXPECT_EQ(child<QLabel>(empty, "lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    EXPECT_FALSE(child<QWidget>(empty, "panContainer")->isHidden());
}

// A directory in the archive's place makes the open fail. A plain message appears, the criteria
// panel stays, and the wait label is left visible.
TEST_F(TrovaClientiTest, AnArchiveThatCannotBeOpenedKeepsTheCriteriaPanel) {
    QFile::remove(path(kCustomerFileName));
    ASSERT_TRUE(QDir(folder()).mkdir(kCustomerFileName));
    search();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last(), (test::Message{MessageKind::Plain, kArchiveAccessMessage}));
    EXPECT_FALSE(child<QWidget>(window, "panAvvio")->isHidden());
    EXPECT_TRUE(child<QWidget>(window, "panContainer")->isHidden());
    EXPECT_FALSE(child<QLabel>(window, "lblAttendere")->isHidden());
}

// A missing archive is created empty, and a find on the resulting empty list gives the plain
// message.
TEST_F(TrovaClientiTest, AMissingArchiveIsCreatedAndListsNothing) {
    QFile::remove(path(kCustomerFileName));
    search();
    EXPECT_TRUE(QFile::exists(path(kCustomerFileName)));
    EXPECT_TRUE(listed().isEmpty());
    window.cmdTrova();
    EXPECT_EQ(dialogs.last(), (test::Message{MessageKind::Plain,
                                             QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")}));
}

TEST_F(TrovaClientiTest, FindNextSelectsTheFirstLineWhenNothingIsSelected) {
    search();
    child<QLineEdit>(window, "txtTrova")->setText(QStringLiteral("nessuno"));
    window.cmdTrova();
    ASSERT_EQ(test::selectedLines(window).size(), 1);
    EXPECT_EQ(test::selectedLines(window).front(), 0);
    child<QLineEdit>(window, "txtTrova")->setText(QStringLiteral("BIANCHI"));
    window.cmdTrova();
    EXPECT_EQ(test::selectedLines(window).front(), 1);
    window.cmdTrova();
    EXPECT_EQ(test::selectedLines(window).front(), 2);
    window.cmdTrova();
    EXPECT_EQ(test::selectedLines(window).front(), 1) << "wraps round";
}

// The page holds exactly the listed lines under the search title, with no message shown.
TEST_F(TrovaClientiTest, PrintGivesTheListedLinesUnderTheSearchTitle) {
    test::FakePrinting printing;
    search({{"txtCliente", QStringLiteral("bianchi")}});
    child<QPushButton>(window, "btnStampa")->click();
    ASSERT_EQ(printing.jobs.size(), 1u);
    const ReportPage& page = printing.jobs[0].doc.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("txtTitolo")), QStringLiteral("Riepilogo clienti"));
    EXPECT_EQ(page.text(QStringLiteral("txtRiepilogo")), listed().join(QLatin1Char('\n')));
    EXPECT_TRUE(dialogs.messages.empty());
}

// The marker " clienti " is trimmed before lookup. Row 3 is Rossi, record 1. Each further window
// searches on its own, and its row 4 is Verdi, record 5, whose CodFisc was never written.
TEST_F(TrovaClientiTest, EachMarkerReceivesTheChosenRecordAndItsNumber) {
    search();
    pick(3, QStringLiteral(" clienti "));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    for (const char* m : {"chiamate", "registro", "scadenzario", "riepilogo"}) {
        TfrmTrovaClienti w;
        w.cmdCerca();
        w.setMarker(QString::fromLatin1(m));
        test::selectLine(w, 4);
        w.cmdRicarica();
    }
    EXPECT_EQ(picks, (std::vector<Pick>{{QStringLiteral("clienti"), QStringLiteral("RSSMRA"), 1},
                                        {QStringLiteral("chiamate"), QString(), 5},
                                        {QStringLiteral("registro"), QString(), 5},
                                        {QStringLiteral("scadenzario"), QString(), 5},
                                        {QStringLiteral("riepilogo"), QString(), 5}}));
}

// A real double click needs a shown, active window. The events are processed first so the row's
// visual rectangle is valid before the click is aimed at its centre.
TEST_F(TrovaClientiTest, ADoubleClickOnALineHandsItsRecordBackAndCloses) {
    ASSERT_TRUE(test::showActive(window));
    window.setMarker(QStringLiteral("clienti"));
    search();
    auto* list = test::resultList(window);
    QApplication::processEvents();  // lays out the result panel just shown
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                       list->visualRect(list->model()->index(3, 0)).center());
    EXPECT_EQ(picks, (std::vector<Pick>{{QStringLiteral("clienti"), QStringLiteral("RSSMRA"), 1}}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(test::listCount(window), 0) << "the list is emptied on close";
}

// Rows 1 and 2 have the same text, yet they reload records 3 and 4, so each line keeps its own
// record number.
TEST_F(TrovaClientiTest, TwoCustomersWithTheSameLineCanBothBeOpened) {
    search();
    pick(1, QStringLiteral("clienti"));
    TfrmTrovaClienti second;
    second.cmdCerca();
    second.setMarker(QStringLiteral("clienti"));
    test::selectLine(second, 2);
    second.cmdRicarica();
    EXPECT_EQ(picks, (std::vector<Pick>{{QStringLiteral("clienti"), QStringLiteral("BNCLCU01"), 3},
                                        {QStringLiteral("clienti"), QStringLiteral("BNCLCU02"), 4}}));
}

TEST_F(TrovaClientiTest, ARecordChangedElsewhereFallsBackToTheLastRecordWithTheLine) {
    search();
    {
        // Another workstation renames record 3 and appends a third "Bianchi Luca".
        RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
        // Index 2 counts from 0, so this reads record 3. The append returns 6, after the five
        // whole records.
        RecordBuffer r(kCustomerLayout);
        file.read(2, r);
        r.setText(customer::Cliente, QStringLiteral("Altro nome"));
        file.overwrite(2, r);
        r.setText(customer::Cliente, QStringLiteral("Bianchi Luca"));
        r.setText(customer::CodFisc, QStringLiteral("BNCLCU03"));
        EXPECT_EQ(file.append(r), 6);
    }
    // Record 3 no longer gives this line, so the reload takes the last record that does, record 6,
    // rather than record 4.
    pick(1, QStringLiteral("clienti"));
    EXPECT_EQ(picks, (std::vector<Pick>{{QStringLiteral("clienti"), QStringLiteral("BNCLCU03"), 6}}));
}

// Marker lookup is case-sensitive, so "Clienti" reaches no target, yet the dialog still closes
// accepted. A reload with nothing selected also hands nothing on and shows no message.
TEST_F(TrovaClientiTest, UnknownMarkerOrNoSelectionHandsNothingAndCloses) {
    search();
    pick(1, QStringLiteral("Clienti"));
    EXPECT_EQ(window.result(), QDialog::Accepted);
    TfrmTrovaClienti w;
    w.cmdCerca();
    w.setMarker(QStringLiteral("clienti"));
    w.cmdRicarica();
    EXPECT_TRUE(picks.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// flag() is true only for the exact text "Sì".
TEST_F(TrovaClientiTest, WholeRecordLoadReadsOnlyExactSiAsChecked) {
    RecordFile file = RecordFile::OpenOrCreate(kCustomerFileName, kCustomerLayout);
    RecordBuffer r(kCustomerLayout);
    const bool expected[] = {false, false, true, false, false};  // empty flag, zero record, "Sì", junk, "No"
    for (int i = 0; i < 5; ++i) {
        // read() takes a 0-based index, so i runs over records 1 to 5.
        file.read(i, r);
        EXPECT_EQ(r.flag(customer::Ricontatta), expected[i]) << "record " << i + 1;
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// This fixture writes no archive, and it registers no pick targets.
class TrovaClientiKeysTest : public test::SeamTest {};

// Return moves along the criteria and wraps from txtNote to txtCliente without searching. The wait
// label shows on the press, and the search runs on the release. Focus then lands on txtTrova,
// where Return moves on to btnTrova without finding.
TEST_F(TrovaClientiKeysTest, ReturnOnlyMovesTheFocusAndTheWaitLabelShowsOnPress) {
    TfrmTrovaClienti w;
    ASSERT_TRUE(test::showActive(w));
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(w, "txtCliente"));
    child<QWidget>(w, "txtNote")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(w, "txtCliente")) << "the criteria chain wraps round";
    EXPECT_TRUE(child<QWidget>(w, "panContainer")->isHidden()) << "Return does not search";

    QTest::mousePress(child<QPushButton>(w, "btnCerca"), Qt::LeftButton);
    EXPECT_TRUE(child<QLabel>(w, "lblAttendere")->isVisible());
    QTest::mouseRelease(child<QPushButton>(w, "btnCerca"), Qt::LeftButton);
    ASSERT_FALSE(child<QWidget>(w, "panContainer")->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(w, "txtTrova"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(w, "btnTrova"));
    EXPECT_TRUE(dialogs.messages.empty()) << "Return in the find box does not run the find";
    EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace qv
