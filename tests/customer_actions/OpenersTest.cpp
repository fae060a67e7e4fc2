// The customer card's six buttons, as start-up registers their windows: each
// opens a fresh window filled from the customer the card hands over.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "ActionsFixture.h"
#include "common/ui/CustomerActions.h"
#include "customer_actions/CustomerActionWindows.h"

namespace qv::test {
namespace {

QString shown(const QDialog& d, const char* name) {
    QWidget* c = child(d, name);
    if (auto* edit = qobject_cast<QLineEdit*>(c)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(c)) return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(c)) return label->text();
    return QStringLiteral("<none>");
}

class OpenersTest : public SeamTest {
protected:
    OpenersTest() { CreateCustomerActionWindows(); }
    ~OpenersTest() override { DestroyCustomerActionWindows(); }

    // Opens the window and reads the named controls as it is about to show.
    std::map<std::string, QString> open(const QString& window, const RecordBuffer& customer,
                                        const std::vector<const char*>& names) {
        std::map<std::string, QString> seen;
        expectDialog(dialogs, window, [&](QDialog& d) {
            for (const char* name : names) seen[name] = shown(d, name);
        });
        EXPECT_TRUE(OpenCustomerAction(window, {nullptr, customer}));
        return seen;
    }
};

TEST_F(OpenersTest, EntryWindowsTakeTheYearTheCustomerAndTheirDate) {
    const QString zone = QString::fromUtf8("Forlì centro");
    const QString payment(200, QLatin1Char('B'));
    using Seen = std::map<std::string, QString>;
    // The calls and sales windows are dated now; the appointments one is not.
    const Seen dated = {{"lblAnno", "2024"}, {"txtGiorno", "05"}, {"txtMese", "Marzo"}, {"txtOreApp", "14"},
                        {"txtMinutiApp", "05"}};
    Seen call = dated;
    call.insert({{"txtCliente", "Rossi Mario"}, {"txtCodFisc", kCode}, {"txtZona", zone},
                 {"txtTelCel", "333 1234567"}, {"txtEmail", "mario.rossi@example.it"}, {"txtRecapito", "0543 123456"},
                 {"txtNote", ""}});
    Seen sale = call;
    sale["txtPagamento"] = payment;
    sale["txtImporto"] = "0,00";
    const Seen appointment = {{"lblAnno", "2024"},      {"txtGiorno", ""},           {"txtMese", ""},
                              {"txtOreApp", "00"},      {"txtMinutiApp", "00"},      {"txtPagatore", "Rossi Mario"},
                              {"txtCodFisc", kCode},    {"txtNumTessera", zone},     {"txtTelCel", "333 1234567"},
                              {"txtRecapito", "0543 123456"}, {"txtOfficina", payment}, {"txtAvviso", "1"},
                              {"txtCosto", "0,00"},     {"txtNote", ""}};
    const std::pair<QString, Seen> cases[] = {{CustomerAction::InserisciTel, call},
                                              {CustomerAction::InserisciReg, sale},
                                              {CustomerAction::InserisciSca, appointment}};
    for (const auto& [window, expected] : cases) {
        SCOPED_TRACE(window.toStdString());
        std::vector<const char*> names;
        for (const auto& e : expected) names.push_back(e.first.c_str());
        EXPECT_EQ(open(window, customerRossi(), names), expected);
    }
    EXPECT_EQ(dialogs.modalsRun, (QStringList{"frmInserisciTel", "frmInserisciReg", "frmInserisciSca"}));
}

TEST_F(OpenersTest, SummariesTakeTheCurrentYearAndTheFiscalCode) {
    for (const QString& window : {CustomerAction::ReportTel, CustomerAction::ReportApp, CustomerAction::ValoreTotale}) {
        SCOPED_TRACE(window.toStdString());
        const auto seen = open(window, customerRossi(), {"txtAnno", "txtCodFisc", "lblTotale"});
        EXPECT_EQ(seen.at("txtAnno"), QStringLiteral("2024"));
        EXPECT_EQ(seen.at("txtCodFisc"), kCode);
    }
}

// An empty, unsaved card opens the windows all the same, with empty
// customer fields; the window's own checks judge them.
TEST_F(OpenersTest, AnEmptyCustomerOpensEmptyFields) {
    const RecordBuffer nobody(kCustomerLayout);
    EXPECT_EQ(open(CustomerAction::InserisciTel, nobody, {"txtCliente", "txtCodFisc", "lblAnno"}),
              (std::map<std::string, QString>{{"txtCliente", ""}, {"txtCodFisc", ""}, {"lblAnno", "2024"}}));
    EXPECT_EQ(open(CustomerAction::ReportApp, nobody, {"txtCodFisc"}).at("txtCodFisc"), QString());
    DestroyCustomerActionWindows();
    EXPECT_FALSE(OpenCustomerAction(CustomerAction::InserisciTel, {nullptr, nobody}));
    CreateCustomerActionWindows();
}

}  // namespace
}  // namespace qv::test
