// The confirmation and payment lists: which records each takes (over one
// year with odd flags), the line, the file order, the reload of the chosen
// line's own record into the card, find-next, print and a failed read.
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "ScheduleFiles.h"
#include "common/records/ArchiveError.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Markers.h"
#include "schedule/DaConfermare.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/ResultList.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

using namespace appointment;

QString S(const char* s) { return QString::fromUtf8(s); }

class DaConfermareTest : public SeamTest {
protected:
    DaConfermareTest() {
        SchedulePickTargets::registerTarget(Marker::ScadenzarioCard, [this](const RecordPick& p) {
            picked.push_back({p.record.text(Note), p.recordNumber});
        });
    }
    ~DaConfermareTest() override { SchedulePickTargets::unregisterTarget(Marker::ScadenzarioCard); }

    // Record n's cause is "causa 7-n" (sorted lines would reverse the
    // file's order); its two flags as given.
    static AppointmentFields flagged(int n, const char* daConfermare, const char* effettuata) {
        AppointmentFields r = deadline(S("10/0%1/2024").arg(n), S("09:00"), S("1"), S("causa %1").arg(7 - n));
        r[DaConfermare] = S(daConfermare);
        r[Effettuata] = S(effettuata);
        return r;
    }
    static QStringList causes(const ListWindow& list) {
        QStringList out;
        for (const ListEntry& e : list.entries()) out << e.line.left(7);
        return out;
    }
    std::vector<std::pair<QString, qint64>> picked;
};

// Each list tests its own flag for exactly "Sì" or "No" (trimmed); empty,
// lower-case or foreign flags are in none of them. File order, not sorted.
TEST_F(DaConfermareTest, EachListTakesItsFlagInFileOrder) {
    writeAppointments("2024", {flagged(1, "Sì", "No"), flagged(2, "No", "Sì"), flagged(3, "", ""),
                               flagged(4, "sì", "no"), flagged(5, " Sì", "No "), flagged(6, "Si", "SI")});
    TfrmDaConfermare daConfermare(S("2024.sca"));
    TfrmConfermati daEffettuare(S("2024.sca"));
    TfrmNonConfermati effettuati(S("2024.sca"));
    for (ListWindow* list : std::initializer_list<ListWindow*>{&daConfermare, &daEffettuare, &effettuati}) list->fill();
    EXPECT_EQ(causes(daConfermare), (QStringList{"causa 6", "causa 2"}));
    EXPECT_EQ(causes(daEffettuare), (QStringList{"causa 6", "causa 2"}));
    EXPECT_EQ(causes(effettuati), QStringList{"causa 5"});
    EXPECT_EQ(daConfermare.windowTitle(), S(" Riepilogo appuntamenti da confermare"));
    EXPECT_EQ(daEffettuare.windowTitle(), S(" Riepilogo pagamenti da effettuare"));
    EXPECT_EQ(effettuati.windowTitle(), S(" Riepilogo pagamenti effettuati"));
    EXPECT_EQ(daConfermare.objectName(), S("frmDaConfermare"));
    EXPECT_EQ(daEffettuare.objectName(), S("frmConfermati"));
    EXPECT_EQ(effettuati.objectName(), S("frmNonConfermati"));
}

// Six pieces, each cut or padded: a cause of 40 is cut to 35, a customer of
// 30 to 24; the amount stands whole at the end.
TEST_F(DaConfermareTest, TheLineHasItsSixPieces) {
    AppointmentFields r = deadline(S("05/03/2024"), S("09:30"), S("1"), QString(40, QLatin1Char('c')));
    r[Pagatore] = QString(30, QLatin1Char('p'));
    r[Beneficiario] = S("Neri Ugo");
    r[Costo] = S("1250,50");
    r[DaConfermare] = S("Sì");
    writeAppointments("2024", {r});
    TfrmDaConfermare list(S("2024.sca"));
    list.fill();
    ASSERT_EQ(list.entries().size(), 1u);
    EXPECT_EQ(list.entries()[0].line, QString(35, QLatin1Char('c')) + S("  Data: 05/03/2024  Ora: 09:30  Cliente: ") +
                                          QString(24, QLatin1Char('p')) + S("  Agente:  Neri Ugo") + QString(16, ' ') +
                                          S("  € 1250,50"));
    EXPECT_EQ(listLines(list), QStringList{list.entries()[0].line});
}

// Equal lines: the double click loads the record its line came from, into
// the schedule card; the list of payments to make does the same.
TEST_F(DaConfermareTest, DoubleClickLoadsTheChosenLinesOwnRecord) {
    AppointmentFields first = flagged(1, "No", "No"), second = first;
    first[Note] = S("il primo");
    second[Note] = S("il secondo");
    writeAppointments("2024", {first, second});
    dialogs.modalScripts.push_back([](QDialog& d) {
        EXPECT_EQ(listCount(d), 2);
        selectLine(d, 0);
        static_cast<ListWindow&>(d).cmdRicarica();
        return d.result();
    });
    OpenDaEffettuare(nullptr, S("2024.sca"));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], (std::pair<QString, qint64>{S("il primo"), 1}));
    // No line chosen: nothing, and the window closes all the same.
    dialogs.modalScripts.push_back([](QDialog& d) {
        static_cast<ListWindow&>(d).cmdRicarica();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
        return d.result();
    });
    OpenDaEffettuare(nullptr, S("2024.sca"));
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(DaConfermareTest, AnEmptyYearFindsNothingAndPrintsAnEmptyList) {
    FakePrinting printing;
    TfrmNonConfermati list(S("2024.sca"));
    list.fill();
    EXPECT_TRUE(QFile::exists(path(S("2024.sca"))));
    child<QPushButton>(list, "btnTrova")->click();
    EXPECT_EQ(dialogs.messages,
              (std::vector<Message>{{MessageKind::Plain, S("Ricerca non applicabile: la lista non contiene nessuna voce.")}}));
    child<QPushButton>(list, "btnStampa")->click();
    ASSERT_EQ(printing.jobs.size(), 1u);
    EXPECT_EQ(printing.jobs[0].doc.pages[0].text(S("txtTitolo")), kEffettuatiTitle);
}

// A year that cannot be read says so rather than showing an empty list as if
// there were nothing to confirm.
TEST_F(DaConfermareTest, AnUnreadableYearIsReported) {
    ASSERT_TRUE(QDir(folder()).mkdir(S("2024.sca")));
    TfrmDaConfermare list(S("2024.sca"));
    list.fill();
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Plain, kArchiveAccessMessage}}));
    EXPECT_TRUE(list.entries().empty());
}

}  // namespace
}  // namespace qv::test
