// The schedule search: its criteria over the open year, the lines in file
// order with their count, and the reload into the card under "Scadenzario".
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "ScheduleFiles.h"
#include "common/records/ArchiveError.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Markers.h"
#include "schedule/TrovaScadenzario.h"
#include "support/Fakes.h"
#include "support/ResultList.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

using namespace appointment;

// Converts UTF-8 literals, so the criteria table can hold plain char pointers.
QString S(const char* s) { return QString::fromUtf8(s); }

class TrovaScadenzarioTest : public SeamTest {
protected:
    // Writes three deadlines into 2015.sca in the order a, b, c, so they are records 1 to 3 and
    // are listed in that order. b falls in February, and its time 09:10 holds "10" only in the
    // minutes; the hour cases below tell these apart.
    TrovaScadenzarioTest() {
        AppointmentFields a = deadline(S("02/03/2015"), S("10:00"), S("1"), S("Rinnovo"));
        a[Pagatore] = S("Rossi Mario");
        a[Note] = S("primo");
        AppointmentFields b = deadline(S("28/02/2015"), S("09:10"), S("1"), S("Assicurazione"));
        b[Pagatore] = S("Bianchi Anna");
        b[Beneficiario] = S("Neri Ugo");
        AppointmentFields c = deadline(S("15/03/2015"), S("10:59"), S("1"), S("Bollo auto"));
        c[Pagatore] = S("Rossi Luisa");
        c[Note] = S("terzo");
        writeAppointments("2015", {a, b, c});
    }
    // The causes listed for these criteria, by object name.
    QStringList found(const std::vector<std::pair<const char*, const char*>>& criteria, QString* count = nullptr) {
        // Each call opens a new window, so fields filled for an earlier case never carry into the
        // next one.
        TfrmTrovaScadenzario w(S("2015.sca"));
        for (const auto& [name, text] : criteria) child<QLineEdit>(w, name)->setText(S(text));
        w.cmdCerca();
        if (count) *count = child<QLabel>(w, "lblTrovate")->text();
        QStringList out;
        // Only the first 35 characters of each line are compared, trimmed; the expected causes
        // show that this leading part holds the cause.
        for (const ListEntry& e : w.entries()) out << e.line.left(35).trimmed();
        return out;
    }
};

TEST_F(TrovaScadenzarioTest, CriteriaMatchTheirFieldsAndEveryFilledOneMustMatch) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> criteria;
        QStringList causes;
    };
    // Matching ignores case and finds the text anywhere in its field. "03/2015" matches 02/03/2015
    // and 15/03/2015 but not 28/02/2015. "10:" misses 09:10, while "10" hits its minutes. " mario"
    // keeps its blank, so it matches "Rossi Mario" but not "Rossi Luisa".
    const Case cases[] = {
        {"no criterion: the whole year, in file order", {}, {"Rinnovo", "Assicurazione", "Bollo auto"}},
        {"a month and a year", {{"txtData", "03/2015"}}, {"Rinnovo", "Bollo auto"}},
        {"an hour and its colon", {{"txtOra", "10:"}}, {"Rinnovo", "Bollo auto"}},
        {"an hour alone also finds minutes", {{"txtOra", "10"}}, {"Rinnovo", "Assicurazione", "Bollo auto"}},
        {"a leading blank counts", {{"txtPagatore", " mario"}}, {"Rinnovo"}},
        {"blanks only are no criterion", {{"txtNote", "   "}}, {"Rinnovo", "Assicurazione", "Bollo auto"}},
        {"two criteria, both", {{"txtPagatore", "rossi"}, {"txtNote", "terzo"}}, {"Bollo auto"}},
        {"two criteria, one only", {{"txtPagatore", "bianchi"}, {"txtNote", "terzo"}}, {}},
        {"the agent", {{"txtBeneficiario", "NERI"}}, {"Assicurazione"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(found(c.criteria), c.causes);
    }
    QString count;
    // Two records, a and c, have a payer containing "rossi", hence the count of 2 in the label.
    found({{"txtPagatore", "rossi"}}, &count);
    EXPECT_EQ(count, S("Il presente elenco contiene 2 schede."));
}

TEST_F(TrovaScadenzarioTest, TheWindowsTextsAndTheReloadIntoTheCard) {
    std::vector<std::pair<QString, qint64>> picked;
    // The lambda captures picked by reference, so it must be unregistered before the test returns;
    // the last line does that.
    SchedulePickTargets::registerTarget(Marker::ScadenzarioCard, [&picked](const RecordPick& p) {
        picked.push_back({p.record.text(Note), p.recordNumber});
    });
    TfrmTrovaScadenzario w(S("2015.sca"));
    EXPECT_EQ(w.windowTitle(), S(" Trova scadenze e appuntamenti in archivio"));
    w.setMarker(S("Scadenzario"));
    child<QLineEdit>(w, "txtPagatore")->setText(S("rossi"));
    w.cmdCerca();
    ASSERT_EQ(listCount(w), 2);
    // Index 1 is the second match. a and c were listed, so this is c: record 3, whose note is
    // "terzo".
    selectLine(w, 1);
    w.cmdRicarica();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], (std::pair<QString, qint64>{S("terzo"), 3}));
    // The pickers' lower-case marker is not the card's.
    TfrmTrovaScadenzario other(S("2015.sca"));
    // No target is registered under this marker, so reloading here reaches nothing and picked
    // keeps its one entry.
    other.setMarker(Marker::Scadenzario);
    other.cmdCerca();
    selectLine(other, 0);
    other.cmdRicarica();
    EXPECT_EQ(picked.size(), 1u);
    SchedulePickTargets::unregisterTarget(Marker::ScadenzarioCard);
}

TEST_F(TrovaScadenzarioTest, AnUnreadableYearKeepsTheCriteria) {
    // A folder with the year file's name makes the year unreadable when the search opens it.
    ASSERT_TRUE(QDir(folder()).mkdir(S("2016.sca")));
    TfrmTrovaScadenzario w(S("2016.sca"));
    w.cmdCerca();
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Plain, kArchiveAccessMessage}}));
    // The start panel with the criteria stays shown after the error.
    EXPECT_FALSE(child<QWidget>(w, "panAvvio")->isHidden());
}

}  // namespace
}  // namespace qv::test
