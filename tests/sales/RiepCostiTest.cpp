// The profit summary: the selection's checks, the sales listed (interval ends
// included, filters, sorted day first) and their total, a damaged sale that
// stops the summary, and the print with the interval and the total.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <vector>

#include "SalesFiles.h"
#include "common/records/ArchiveError.h"
#include "common/records/CustomerRecord.h"
#include "common/records/ProductRecord.h"
#include "common/records/YearlyFile.h"
#include "common/search/PartedScan.h"
#include "common/text/Numbers.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/Markers.h"
#include "sales/MenuRiepCosti.h"
#include "sales/ProfitSummary.h"
#include "sales/RiepCosti.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/ResultList.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const char* const kRossi = "RSSMRA80A01H501U";
const char* const kVerdi = "VRDLCU75C12F205Z";

// Two sales on the interval's ends, one inside, one after it, one of another
// year in the file.
void writeFixture() {
    writeSales({
        sale("02/01/2024", "10:00", "A-1", "10,5", "Rossi Mario", kRossi),
        sale("15/02/2024", "09:30", "PZ X-9", "7,00", "Verdi Luca", kVerdi),
        sale("01/03/2024", "11:00", "b-2", "0,25", "Rossi Mario", kRossi),
        sale("02/03/2024", "08:00", "A-1", "100,00", "Verdi Luca", kVerdi),
        sale("15/02/2023", "09:30", "A-1", "1000,00", "Rossi Mario", kRossi),
    });
}

struct Summary {
    QStringList lines;
    QString total;
};

Summary summarise(const char* fiscalCode, const char* article, QDate from, QDate to) {
    ProfitSummary s = SumProfits(programPath(kSales2024), {S(fiscalCode), S(article), from, to});
    return {s.lines.lines(), ProfitTotalText(s.total)};
}

class RiepCostiTest : public SeamTest {
protected:
    void select(const char* year, const char* d1, const char* m1, const char* d2, const char* m2) {
        w.txtAnno->setText(S(year));
        w.txtGiornoInizio->setEditText(S(d1));
        w.txtMeseInizio->setEditText(S(m1));
        w.txtGiornoFine->setEditText(S(d2));
        w.txtMeseFine->setEditText(S(m2));
    }
    TfrmMenuRiepCosti w;
};

TEST_F(RiepCostiTest, SalesOfTheIntervalPassTheFiltersAndAddUp) {
    writeFixture();
    const QDate jan1(2024, 1, 2), mar1(2024, 3, 1), dec(2024, 12, 31);
    struct Case {
        const char* fiscalCode;
        const char* article;
        QDate from, to;
        QStringList codes;  // the listed sales' codes, in list order
        const char* total;
    };
    const Case cases[] = {
        // Both ends included; 10,5 + 7 + 0,25.
        {"", "", jan1, mar1, {"b-2", "A-1", "PZ X-9"}, "17,75"},
        {"", "", mar1, mar1, {"b-2"}, "0,25"},
        // Three letters of a fiscal code in any case; the article as typed.
        {"rss", "", jan1, dec, {"b-2", "A-1"}, "10,75"},
        {"rss", "A-1", jan1, dec, {"A-1"}, "10,50"},
        {"", "B-", jan1, dec, {"b-2"}, "0,25"},
        // A leading blank is part of the filter; blanks alone are no filter.
        {"", " X", jan1, dec, {"PZ X-9"}, "7,00"},
        {"", " x-", jan1, dec, {"PZ X-9"}, "7,00"},
        {"   ", "   ", mar1, dec, {"b-2", "A-1"}, "100,25"},
        {"ZZZ", "", jan1, dec, {}, "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fiscalCode << "|" << c.article);
        const Summary s = summarise(c.fiscalCode, c.article, c.from, c.to);
        QStringList codes;
        for (const QString& line : s.lines) codes << line.mid(40, 20).trimmed();
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(s.total, S(c.total));
    }
    EXPECT_EQ(summarise("", "", jan1, mar1).lines.first(),
              S("Data: 01/03/2024  Ora: 11:00  Cod. art. b-2                   € 0,25          Cliente: Rossi Mario"
                "                CF: RSSMRA80A01H501U  Tel. 333 1234567"));
}

// Sorted as text, the first of a month comes before the second of an earlier
// month; the total adds in double and rounds to four decimals.
TEST_F(RiepCostiTest, TheListRunsByDayFirstAndTheTotalIsAnAmount) {
    writeSales({sale("02/01/2024", "10:00", "A", "0,1"), sale("01/02/2024", "10:00", "B", "0,2"),
                sale("01/01/2024", "10:00", "C", "1234,56789")});
    const Summary s = summarise("", "", QDate(2024, 1, 1), QDate(2024, 12, 31));
    ASSERT_EQ(s.lines.size(), 3);
    EXPECT_TRUE(s.lines[0].startsWith(S("Data: 01/01/2024")));
    EXPECT_TRUE(s.lines[1].startsWith(S("Data: 01/02/2024")));
    EXPECT_TRUE(s.lines[2].startsWith(S("Data: 02/01/2024")));
    EXPECT_EQ(s.total, S("1234,8679"));
    EXPECT_EQ(ProfitTotalText(0), S("0,00"));
    EXPECT_EQ(ProfitTotalText(10.5 + 0.25), S("10,75"));
}

// A year large enough to be read by several threads, its dates running
// through the year so that the parts end mid-year: every sale of the interval
// listed once, and the total that of one pass in file order to the last bit
// (amounts such as 3,45 round differently when each part is added up on its
// own).
TEST_F(RiepCostiTest, ALargeYearListsEverySaleAndAddsInFileOrder) {
    const int count = 80000;
    const QDate first(2024, 1, 1);
    double expected = 0;
    int listed = 0;
    std::vector<double> amounts;
    test::writeManyRecords(programPath(kSales2024), kSaleLayout, count, [&](RecordBuffer& r, int i) {
        const QDate date = first.addDays(qint64(i) * 366 / count);
        r.setText(sale::DataRit, date.toString(QStringLiteral("dd/MM/yyyy")));
        const QString amount = i == 10000 ? QStringLiteral("123456789,37")
                                          : QStringLiteral("%1,%2").arg(i % 7).arg(i % 89 + 10);
        r.setText(sale::Importo, amount);
        r.setText(sale::Cliente, QStringLiteral("Cliente %1").arg(i));
        if (date < QDate(2024, 2, 1) || date > QDate(2024, 11, 30)) return;
        expected += *ParseNumber(amount);
        amounts.push_back(*ParseNumber(amount));
        ++listed;
    });
    // The same amounts added a quarter at a time come to another total: the
    // case tells the two apart.
    double quarters = 0;
    for (size_t q = 0; q < 4; ++q) {
        double part = 0;
        for (size_t k = amounts.size() * q / 4; k < amounts.size() * (q + 1) / 4; ++k) part += amounts[k];
        quarters += part;
    }
    ASSERT_NE(quarters, expected);
    if (PartedScan(programPath(kSales2024), kSaleLayout).parts() < 2)
        GTEST_SKIP() << "this machine reads the year in one part: the order of the parts' sums is not tried";

    const ProfitSummary s =
        SumProfits(programPath(kSales2024), {QString(), QString(), QDate(2024, 2, 1), QDate(2024, 11, 30)});
    EXPECT_EQ(s.lines.size(), size_t(listed));
    EXPECT_EQ(s.total, expected);
}

// A sale the filters let through whose date or amount is not what the card
// stores stops the summary; one the filters leave out does not matter.
TEST_F(RiepCostiTest, ADamagedSaleStopsTheSummary) {
    SaleFields badAmount = sale("10/01/2024", "10:00", "A-1", "");
    SaleFields badDate = sale("10/01/2024", "10:00", "A-1", "5,00", "Verdi Luca", kVerdi);
    badDate[sale::DataRit] = S("10-01-2024");
    writeSales({sale("02/01/2024", "10:00", "A-1", "10,50"), badAmount, badDate});
    const QDate from(2024, 1, 1), to(2024, 12, 31);
    const QString file = path(kSales2024);
    EXPECT_THROW(SumProfits(file, {QString(), QString(), from, to}), ArchiveError);
    EXPECT_THROW(SumProfits(file, {S(kVerdi), QString(), from, to}), ArchiveError);
    EXPECT_NO_THROW(SumProfits(file, {S(kRossi), QString(), from, QDate(2024, 1, 9)}))
        << "an amount outside the interval is never read";
    EXPECT_NO_THROW(SumProfits(file, {S(kRossi), S("B"), from, to})) << "nor the date of a sale filtered out";

    // Through the window: no list, the selection's own message.
    w.showFromYearMenu();
    select("2024", "01", "Gennaio", "31", "dicembre");
    dialogs.messages.clear();
    w.btnVisualizza->click();
    EXPECT_TRUE(dialogs.modalsRun.isEmpty());
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Plain, kProfitFileMessage}}));
    EXPECT_EQ(kProfitFileMessage, S("Attenzione: il file di archivio non risulta accessibile."));
    EXPECT_TRUE(w.lblAttendere->isHidden());
}

// A year's file that cannot be opened is not replaced by an empty one.
TEST_F(RiepCostiTest, AFileThatCannotBeOpenedIsLeftAlone) {
    ASSERT_TRUE(QDir(folder()).mkdir(kSales2024));
    w.showFromYearMenu();
    select("2024", "01", "Gennaio", "31", "Dicembre");
    w.btnVisualizza->click();
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Plain, kProfitFileMessage}));
    EXPECT_TRUE(QFileInfo(path(kSales2024)).isDir());
}

// Each row: the selection, and the check that stops before any file is
// touched: its box, its text and where the focus goes (none: it stays).
TEST_F(RiepCostiTest, TheSelectionIsCheckedInOrder) {
    const QString invalid = S("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");
    struct Case {
        const char* year;
        const char* d1;
        const char* m1;
        const char* d2;
        const char* m2;
        MessageKind kind;
        QString message;
        QObject* focus;
    };
    const Case cases[] = {
        {"202", "01", "Gennaio", "31", "Gennaio", MessageKind::Warning, kYearDigitsWarning, w.txtAnno},
        {"2O24", "01", "Gennaio", "31", "Gennaio", MessageKind::Warning, kYearDigitsWarning, w.txtAnno},
        {"2024", " ", "Gennaio", "31", "Gennaio", MessageKind::Warning,
         S("Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."),
         w.txtGiornoInizio},
        {"2024", "01", "", "31", "Gennaio", MessageKind::Warning,
         S("Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."), w.txtMeseInizio},
        {"2024", "01", "Gennaio", "", "Gennaio", MessageKind::Warning,
         S("Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."), w.txtGiornoFine},
        {"2024", "01", "Gennaio", "31", "", MessageKind::Warning,
         S("Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."), w.txtMeseFine},
        {"2024", "31", "Aprile", "31", "Dicembre", MessageKind::Plain,
         S("Attenzione: la data 31/04/2024 di inizio intervallo non esiste.") + invalid, w.txtGiornoInizio},
        {"0000", "01", "Gennaio", "31", "Gennaio", MessageKind::Plain,
         S("Attenzione: la data 01/01/0000 di inizio intervallo non esiste.") + invalid, w.txtGiornoInizio},
        {"2023", "01", "Gennaio", "29", "febbraio", MessageKind::Plain,
         S("Attenzione: la data 29/02/2023 di fine intervallo non esiste.") + invalid, w.txtGiornoFine},
        {"2024", "02", "Marzo", "01", "Marzo", MessageKind::Plain,
         S("Attenzione: la data di fine intervallo (01/03/2024) non può essere anteriore a quella di inizio intervallo "
           "(02/03/2024).\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un intervallo di tempo "
           "valido."),
         nullptr},
    };
    w.showFromYearMenu();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The waiting label shows as the button goes down, without moving the
    // button from under the pointer (the click would be lost).
    const QRect button = w.btnVisualizza->geometry();
    QTest::mousePress(w.btnVisualizza, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(w.lblAttendere->isVisible());
    EXPECT_EQ(w.btnVisualizza->geometry(), button);
    QTest::mouseRelease(w.btnVisualizza, Qt::LeftButton);
    dialogs.messages.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        select(c.year, c.d1, c.m1, c.d2, c.m2);
        w.btnVisualizza->setFocus();
        dialogs.messages.clear();
        QTest::mouseClick(w.btnVisualizza, Qt::LeftButton);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0], (Message{c.kind, c.message}));
        EXPECT_EQ(QApplication::focusWidget(), c.focus ? c.focus : w.btnVisualizza);
        EXPECT_TRUE(w.lblAttendere->isHidden());
    }
    EXPECT_TRUE(dialogs.modalsRun.isEmpty());
    EXPECT_FALSE(QFile::exists(path(S("2024.ven"))));
}

// The whole road: the pickers fill the filters, the list shows the lines, the
// interval and the total, and prints them with the three lines after.
TEST_F(RiepCostiTest, TheListShowsAndPrintsTheSummary) {
    writeFixture();
    FakePrinting printing;
    w.showFromYearMenu();
    EXPECT_EQ(w.txtAnno->text(), S("2024"));
    EXPECT_EQ(w.lblAnnoInizio->text(), S("2024"));
    RecordBuffer customer(kCustomerLayout);
    customer.setText(customer::CodFisc, S(kRossi));
    ASSERT_TRUE(CustomerPickTargets::handBack(Marker::Riepilogo, {customer, 1}));
    EXPECT_EQ(w.txtCliente->text(), S(kRossi));
    RecordBuffer product(kProductLayout);
    product.setText(product::Codice, S("A-1"));
    ASSERT_TRUE(ProductPickTargets::handBack(Marker::Riepilogo, {product, 1}));
    EXPECT_EQ(w.txtTarga->text(), S("A-1"));
    w.txtTarga->clear();
    select("2024", "01", "Gennaio", "31", "Dicembre");

    QStringList shown;
    expectDialog(dialogs, S("frmRiepCosti"), [&](QDialog& d) {
        auto& list = static_cast<TfrmRiepCosti&>(d);
        EXPECT_EQ(list.windowTitle(), S(" Quorvane 3.0 - Riepilogo profitti"));
        EXPECT_EQ(list.titTipologia->text(), S(kRossi));
        EXPECT_EQ(list.lblConta->text(), S("1"));
        EXPECT_EQ(list.lblIntervallo->text(), S("Dal   01/01/2024   al   31/12/2024"));
        EXPECT_EQ(list.lblTotCosti->text(), S("10,75"));
        expectReadAsShown({list.titTipologia, list.lblConta, list.lblIntervallo, list.lblTotCosti});
        shown = listLines(list);
        dialogs.confirmAnswers.push_back(true);
        click(list, "btnStampa");
    });
    w.btnVisualizza->click();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(dialogs.confirmations, QStringList{S("Si vuole stampare il presente riepilogo?")});
    ASSERT_EQ(printing.jobs.size(), 1u);
    const ReportPage& page = printing.jobs[0].doc.pages[0];
    EXPECT_EQ(page.text(S("txtTitolo")), S("Riepilogo profitti   -   C.F. cliente:  RSSMRA80A01H501U"));
    const QStringList printed = shown + QStringList{S("- - - - - - - - - - - - - - - -"),
                                                    S("INTERVALLO SELEZIONATO:    Dal   01/01/2024   al   31/12/2024"),
                                                    S("TOTALE PROFITTI:           € 10,75")};
    EXPECT_EQ(page.text(S("txtRiepilogo")).split(QLatin1Char('\n')), printed);
    EXPECT_TRUE(w.lblAttendere->isHidden());
}

// No sale in the interval: "0,00", and printing is refused; a year without a
// file gets its empty file.
TEST_F(RiepCostiTest, AnEmptySummaryCannotBePrinted) {
    FakePrinting printing;
    w.showFromYearMenu();
    select("2030", "01", "Gennaio", "01", "Gennaio");
    expectDialog(dialogs, S("frmRiepCosti"), [&](QDialog& d) {
        auto& list = static_cast<TfrmRiepCosti&>(d);
        EXPECT_EQ(list.titTipologia->text(), S("- - -"));
        EXPECT_EQ(list.lblTotCosti->text(), S("0,00"));
        click(list, "btnStampa");
    });
    w.btnVisualizza->click();
    EXPECT_EQ(dialogs.last(),
              (Message{MessageKind::Warning,
                       S("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.")}));
    EXPECT_TRUE(printing.jobs.empty());
    EXPECT_TRUE(QFile::exists(path(S("2030.ven"))));
}

}  // namespace
}  // namespace qv::test
