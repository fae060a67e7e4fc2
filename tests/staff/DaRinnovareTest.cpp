// The renewals list: which contracts it lists on which day, the records it
// cannot read skipped, the line, the reload of the line's own record, the
// archive message, find-next and print.
#include <QDir>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

#include "StaffFiles.h"
#include "common/records/ArchiveError.h"
#include "common/ui/card/Picks.h"
#include "staff/DaRinnovare.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/ResultList.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace staff;
using test::child;

QString S(const char* s) { return QString::fromUtf8(s); }

struct Due {
    const char* scadenza;
    const char* preavviso;
    QDate today;
    std::optional<bool> listed;  // nothing: the record is skipped
};

TEST(IsContractDue, ExpiryMinusNoticeOnOrBeforeToday) {
    const QDate june15(2024, 6, 15);
    const Due cases[] = {
        {"30/06/2024", "15", june15, true},    // expiry minus notice is today
        {"30/06/2024", "15", QDate(2024, 6, 14), false},
        {"30/06/2024", "16", june15, true},    // notice larger than the days left
        {"16/06/2024", "0", june15, false},    // tomorrow with no notice
        {"15/06/2024", "0", june15, true},     // expires today
        {"01/01/2020", "0", june15, true},     // expired long ago, listed whatever its notice
        {"01/01/2020", "999", june15, true},
        {"14/07/2025", "394", june15, true},   // more than a year of notice
        {"15/07/2025", "394", june15, false},
        {"1/7/2024", "16", june15, true},      // one-digit day and month are dates
        {"31/02/2024", "5", june15, std::nullopt},
        {"30/06/24", "5", june15, std::nullopt},
        {"", "5", june15, std::nullopt},
        {"30/06/2024", "", june15, std::nullopt},
        {"30/06/2024", "   ", june15, std::nullopt},
        {"30/06/2024", "1a", june15, std::nullopt},
        {"30/06/2024", "-5", june15, std::nullopt},
    };
    for (const Due& c : cases) {
        EXPECT_EQ(IsContractDue(S(c.scadenza), S(c.preavviso), c.today), c.listed)
            << c.scadenza << " / " << c.preavviso << " on " << c.today.toString(Qt::ISODate).toStdString();
    }
}

class DaRinnovareTest : public test::SeamTest {
protected:
    DaRinnovareTest() {
        clock.current = QDateTime(QDate(2024, 6, 15), QTime(10, 0));
        StaffPickTargets::registerTarget(S("istruttori"), [this](const RecordPick& p) {
            picked.push_back({p.record.text(Note), p.recordNumber});
        });
    }
    ~DaRinnovareTest() override { StaffPickTargets::unregisterTarget(S("istruttori")); }

    static test::StaffFields person(const char* cognome, const char* scadenza, const char* preavviso) {
        return {{Cognome, S(cognome)}, {Nome, S("Anna")}, {Scadenza, S(scadenza)}, {Preavviso, S(preavviso)}};
    }
    QStringList listed(const TfrmDaRinnovare& list) {
        QStringList names;
        for (const ListEntry& e : list.entries()) names << e.line.left(30).trimmed();
        return names;
    }
    std::vector<std::pair<QString, qint64>> picked;
};

// A record whose expiry is not a date or whose notice is not a number is
// left out, and the records after it are still examined.
TEST_F(DaRinnovareTest, ListsTheDueContractsAndSkipsWhatItCannotRead) {
    test::writeStaff({
        person("Verdi", "30/06/2024", "15"),
        person("Neri", "16/06/2024", "0"),
        person("Bruni", "31/02/2024", "5"),
        person("Gialli", "30/06/2024", "x"),
        person("Azzurri", "01/01/2023", "0"),
        person("Rossi", "20/06/2024", "10"),
    });
    TfrmDaRinnovare list;
    list.fill();
    EXPECT_EQ(listed(list), (QStringList{S("Azzurri Anna"), S("Rossi Anna"), S("Verdi Anna")}));
    EXPECT_EQ(list.entries()[0].recordNumber, 5);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(list.windowTitle(), S(" Riepilogo contratti in scadenza o scaduti"));
    EXPECT_EQ(list.findChild<QLabel*>(S("lblTrovate")), nullptr) << "no count line";

    // Today is read at each fill.
    clock.current = QDateTime(QDate(2024, 6, 16), QTime(0, 0));
    list.fill();
    EXPECT_EQ(listed(list), (QStringList{S("Azzurri Anna"), S("Neri Anna"), S("Rossi Anna"), S("Verdi Anna")}));
}

TEST_F(DaRinnovareTest, TheLineCutsTheFieldTextsOnly) {
    RecordBuffer r(kStaffLayout);
    r.setText(Cognome, S("Bartolomucci-Santangelo"));
    r.setText(Nome, S("Maria Vittoria"));
    r.setText(Recapito, S("0543 123456789"));
    r.setText(Scadenza, S("30/06/2024"));
    r.setText(Totale, S("12.000,00"));
    r.setText(Rata, S("1.000,00"));
    r.setText(Acquisto, S(" tempo determinato, part-time al 50% "));
    EXPECT_EQ(BuildRenewalLine(r), S("Bartolomucci-Santangelo Maria   Tel. 0543 1234567  Scad. 30/06/2024  "
                                     "Tot. € 12.000,00     Rata: € 1.000,00      Tipo: tempo determinato, "
                                     "part-time al 50%"));
    EXPECT_EQ(BuildRenewalLine(RecordBuffer(kStaffLayout)),
              QString(31, QLatin1Char(' ')) + S(" Tel. ") + QString(12, QLatin1Char(' ')) + S("  Scad. ") +
                  QString(10, QLatin1Char(' ')) + S("  Tot. € ") + QString(12, QLatin1Char(' ')) + S("  Rata: € ") +
                  QString(12, QLatin1Char(' ')) + S("  Tipo: "));
}

// Identical lines: the double click loads the record its line came from.
TEST_F(DaRinnovareTest, DoubleClickLoadsTheRecordTheLineCameFrom) {
    test::StaffFields first = person("Rossi", "01/06/2024", "0"), second = first;
    first[Note] = S("il primo");
    second[Note] = S("il secondo");
    test::writeStaff({first, second});
    dialogs.modalScripts.push_back([](QDialog& d) {
        test::selectLine(d, 0);
        static_cast<TfrmDaRinnovare&>(d).cmdRicarica();
        return d.result();
    });
    OpenRenewalsList(nullptr);
    EXPECT_EQ(dialogs.modalsRun, QStringList{S("frmDaRinnovare")});
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], (std::pair<QString, qint64>{S("il primo"), 1}));
}

// A file that cannot be opened is reported; the window still opens, empty.
TEST_F(DaRinnovareTest, AnArchiveThatCannotBeOpenedIsReported) {
    ASSERT_TRUE(QDir(folder()).mkdir(QString::fromLatin1(kStaffFileName)));
    TfrmDaRinnovare list;
    list.fill();
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Plain, kArchiveAccessMessage}}));
    EXPECT_TRUE(list.entries().empty());
}

TEST_F(DaRinnovareTest, FindNextOnAnEmptyListAndPrintUnderTheTitle) {
    test::FakePrinting printing;
    TfrmDaRinnovare empty;
    empty.fill();
    EXPECT_TRUE(QFile::exists(path(QString::fromLatin1(kStaffFileName)))) << "a missing file is created empty";
    child<QPushButton>(empty, "btnTrova")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{S("Ricerca non applicabile: la lista non contiene nessuna voce.")});
    child<QPushButton>(empty, "btnStampa")->click();
    ASSERT_EQ(printing.jobs.size(), 1u);
    EXPECT_EQ(printing.jobs[0].doc.pages[0].text(S("txtTitolo")), S("Riepilogo contratti in scadenza o scaduti"));
    EXPECT_EQ(printing.jobs[0].doc.pages[0].text(S("txtRiepilogo")), QString());
}

}  // namespace
}  // namespace qv
