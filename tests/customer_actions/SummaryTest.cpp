// The customer's summaries: the exact fiscal-code match over one small year
// per register, the lines in file order, the number or total, the printed
// title, and the input panel's warnings and failures.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "ActionsFixture.h"
#include "common/records/AppointmentRecord.h"
#include "common/records/ArchiveError.h"
#include "common/records/CallRecord.h"
#include "common/records/SaleRecord.h"
#include "common/records/YearlyFile.h"
#include "common/search/RegisterLines.h"
#include "customer_actions/ReportApp.h"
#include "customer_actions/ReportTel.h"
#include "customer_actions/ValoreTotale.h"
#include "support/FakePrinting.h"
#include "support/ResultList.h"
#include "support/TabStops.h"

namespace qv::test {
namespace {

// One year's file with the same mix in each register: the customer's code
// (short enough to be stored with blanks around it), with blanks around it,
// in lower case, a longer code beginning with it, another customer, and the
// customer's code with an amount that is not a number.
struct Mix {
    QByteArray code;  // stored as given
    QString amount;
    QString label;    // the text that tells the records apart in a line
};
const QString kShortCode = QStringLiteral("RSSMRA80A01");
const Mix kMix[] = {
    {"RSSMRA80A01", "12,50", "uno"},
    {"  RSSMRA80A01 ", "7,5", "due"},
    {"rssmra80a01", "100", "minuscolo"},
    {"RSSMRA80A01H", "100", "piu lungo"},
    {"VRDGPP70B02", "100", "altro cliente"},
    {"RSSMRA80A01", "dodici", "importo non valido"},
};

void writeYear(const QString& fileName, const RecordLayout& layout, int codeField, int amountField, int labelField) {
    RecordFile file = RecordFile::OpenOrCreate(fileName, layout);
    for (const Mix& m : kMix) {
        RecordBuffer r(layout);
        r.setText(yearly::Data, QStringLiteral("05/03/2024"));
        r.setText(yearly::Ora, QStringLiteral("09:30"));
        r.setText(labelField, m.label);
        if (amountField >= 0) r.setText(amountField, m.amount);
        storeRaw(r, codeField, m.code);
        file.append(r);
    }
    file.close();
}

struct SummaryCase {
    const char* name;
    std::function<SummaryWindow*()> make;
    QString fileName;
    std::function<void()> write;
    QStringList labels;  // of the records listed, in file order
    QString total;       // as lblTotale shows it
    QString printTitle;
    bool badAmountWarned;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

const QStringList kListed = {"uno", "due", "importo non valido"};

const SummaryCase kCases[] = {
    {"ReportTel", [] { return new TfrmReportTel; }, "2024.tel",
     [] { writeYear("2024.tel", kCallLayout, call::CodFisc, -1, call::Oggetto); }, kListed, "3",
     "Chiamate fatte al cliente con codice fiscale RSSMRA80A01   -   Totale chiamate: 3", false},
    {"ReportApp", [] { return new TfrmReportApp; }, "2024.sca",
     [] { writeYear("2024.sca", kAppointmentLayout, appointment::CodFisc, appointment::Costo, appointment::Dettagli); },
     kListed, QString::fromUtf8("€ 20,00"),
     QString::fromUtf8("Appuntamenti presi con il cliente con codice fiscale RSSMRA80A01   -   Totale importi: "
                       "€ 20,00"),
     true},
    {"ValoreTotale", [] { return new TfrmValoreTotale; }, "2024.ven",
     [] { writeYear("2024.ven", kSaleLayout, sale::CodFisc, sale::Importo, sale::Codice); }, kListed,
     QString::fromUtf8("€ 20,00"),
     QString::fromUtf8("Vendite effettuate al cliente con codice fiscale RSSMRA80A01   -   Totale importi: "
                       "€ 20,00"),
     true},
};

class SummaryTest : public SeamTest, public ::testing::WithParamInterface<SummaryCase> {
protected:
    // As the customer card opens it.
    SummaryTest() : window_(GetParam().make()) {
        window_->fillFrom(customerRossi());
        window_->opened();
    }
    SummaryWindow& window() { return *window_; }
    void apri() { click(window(), "btnApri"); }

private:
    std::unique_ptr<SummaryWindow> window_;
};

INSTANTIATE_TEST_SUITE_P(Summaries, SummaryTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every stop Tab walks has a name of its own, on the input panel and on the
// list that replaces it.
TEST_P(SummaryTest, EveryTabStopHasAName) {
    GetParam().write();
    ASSERT_TRUE(showActive(window()));
    child(window(), "txtCodFisc")->setFocus();
    ExpectEveryTabStopNamed();
    apri();
    ASSERT_TRUE(window().listShown());
    child(window(), "txtTrova")->setFocus();
    ExpectEveryTabStopNamed();
}

// Only the customer's exact code, blanks around it allowed; the records in
// file order; a bad amount listed, left out of the total and said.
TEST_P(SummaryTest, ListsTheCustomersRecordsWithTheirTotal) {
    const SummaryCase& c = GetParam();
    c.write();
    EXPECT_FALSE(window().listShown());
    child<QLineEdit>(window(), "txtCodFisc")->setText(kShortCode);
    apri();
    ASSERT_TRUE(window().listShown());
    EXPECT_FALSE(child(window(), "panAnno")->isVisibleTo(&window()));
    const QStringList lines = listLines(window());
    ASSERT_EQ(lines.size(), c.labels.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].contains(c.labels[i])) << lines[i].toStdString();
    }
    EXPECT_EQ(window().total(), c.total);
    expectReadAsShown({child<QLabel>(window(), "lblTotale")});
    EXPECT_EQ(window().file(), path(c.fileName));
    if (c.badAmountWarned) {
        EXPECT_EQ(dialogs.texts(),
                  QStringList{QStringLiteral("Attenzione: l'importo di una scheda in elenco non è un numero valido e non "
                                             "è stato sommato al totale.\n\r\n\rCorreggerlo nel registro per "
                                             "includerlo nel totale.")});
    } else {
        EXPECT_TRUE(dialogs.messages.empty());
    }

    // Printed at once, without a question, under the title with the code and the total.
    FakePrinting printing;
    click(window(), "btnStampa");
    ASSERT_EQ(printing.jobs.size(), 1u);
    EXPECT_EQ(printing.jobs[0].doc.pages[0].text(QStringLiteral("txtTitolo")), c.printTitle);
    EXPECT_EQ(printing.jobs[0].doc.pages[0].text(QStringLiteral("txtRiepilogo")), lines.join(QLatin1Char('\n')));
}

// A year with nothing of the customer (its file missing: created empty): an
// empty list, a zero total, and the empty list prints too.
TEST_P(SummaryTest, AYearWithoutTheCustomer) {
    const SummaryCase& c = GetParam();
    apri();
    ASSERT_TRUE(window().listShown());
    EXPECT_TRUE(QFile::exists(path(c.fileName)));
    EXPECT_EQ(listCount(window()), 0);
    EXPECT_EQ(window().total(), c.total == "3" ? QStringLiteral("0") : QString::fromUtf8("€ 0,00"));
    FakePrinting printing;
    click(window(), "btnStampa");
    EXPECT_EQ(printing.jobs.size(), 1u);
    click(window(), "btnTrova");
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

// The input panel: the code and the year are asked for; the year is the
// current one at every show; a file that cannot be read is said and the
// panel stays, ready for another try; its print is never pressed.
TEST_P(SummaryTest, TheInputPanelRefusesAndReports) {
    const SummaryCase& c = GetParam();
    EXPECT_FALSE(child<QPushButton>(window(), "btnNoCerca")->isEnabled());
    auto* anno = child<QLineEdit>(window(), "txtAnno");
    auto* codFisc = child<QLineEdit>(window(), "txtCodFisc");
    EXPECT_EQ(codFisc->text(), kCode);
    anno->setText(QStringLiteral("1999"));
    window().opened();
    EXPECT_EQ(anno->text(), QStringLiteral("2024"));

    c.write();
    ASSERT_TRUE(showActive(window()));
    const struct {
        QString code, year, message;
        QWidget* focus;
    } refused[] = {
        {"   ", "2024", QStringLiteral("Attenzione: indicare il codice fiscale del cliente."), codFisc},
        {kShortCode, "202", kYearDigitsWarning, anno},
        {kShortCode, "2O24", kYearDigitsWarning, anno},
    };
    for (const auto& r : refused) {
        codFisc->setText(r.code);
        anno->setText(r.year);
        dialogs.messages.clear();
        apri();
        EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Warning, r.message}}));
        EXPECT_TRUE(r.focus->hasFocus());
        EXPECT_FALSE(window().listShown());
    }

    anno->setText(QStringLiteral("2023"));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("2023") + c.fileName.mid(4)));
    dialogs.messages.clear();
    apri();
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Error, kArchiveAccessMessage}}));
    EXPECT_FALSE(window().listShown());

    anno->setText(QStringLiteral("2024"));
    dialogs.messages.clear();
    apri();
    EXPECT_TRUE(window().listShown());
    EXPECT_EQ(listCount(window()), 3);
}

// The sales line: date, time, code, amount cut to its width, type, and the
// whole description.
TEST(SaleSummaryLine, HasFixedWidthsAndTheWholeDescription) {
    RecordBuffer r(kSaleLayout);
    r.setText(sale::DataRit, QStringLiteral("05/03/2024"));
    r.setText(sale::OraRit, QStringLiteral("09:30"));
    r.setText(sale::Codice, QStringLiteral("ART-0001-POLIZZA-CASA-PLUS"));
    r.setText(sale::Importo, QStringLiteral("1234567890,1234"));
    r.setText(sale::Tipologia, QStringLiteral("Servizio"));
    r.setText(sale::Descrizione, QStringLiteral(" Polizza casa con garanzia furto e incendio "));
    EXPECT_EQ(SaleSummaryLine()(r),
              QString::fromUtf8("Data: 05/03/2024  Ora: 09:30  Cod. art. ART-0001-POLIZZA-CAS  € 1234567890,1  "
                                "Tipo: Servizio                   Polizza casa con garanzia furto e incendio"));
}

// Totals through the money text: 12,50 and 7,5 make 20,00; three of 0,10 make
// 0,30, not 0,30000000000000004.
TEST(CustomerSummaryTotals, AddUpAsMoney) {
    EXPECT_EQ(AmountTotalText(12.5 + 7.5), QString::fromUtf8("€ 20,00"));
    EXPECT_EQ(AmountTotalText(0.1 + 0.1 + 0.1), QString::fromUtf8("€ 0,30"));
    EXPECT_EQ(AmountTotalText(0), QString::fromUtf8("€ 0,00"));
    EXPECT_EQ(AmountTotalText(-5.25), QString::fromUtf8("€ -5,25"));
}

}  // namespace
}  // namespace qv::test
