// The customer card's six buttons, as start-up registers their windows: each
// opens a fresh window filled from the customer the card hands over.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "ActionsFixture.h"
#include "common/ui/card/CustomerActions.h"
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
    // Each test gets its windows freshly created and registered, and the destructor removes them,
    // so no window state carries over from one test to the next.
    OpenersTest() { CreateCustomerActionWindows(); }
    ~OpenersTest() override { DestroyCustomerActionWindows(); }

    // Opens the window and reads the named controls as it is about to show.
    std::map<std::string, QString> open(const QString& window, const RecordBuffer& customer,
                                        const std::vector<const char*>& names) {
        // Filled by the dialog callback while OpenCustomerAction runs, so the expectation must be
        // registered before the call and the map is complete only after it returns.
        std::map<std::string, QString> seen;
        expectDialog(dialogs, window, [&](QDialog& d) {
            for (const char* name : names) seen[name] = shown(d, name);
        });
        // The first member is left null: there is no card control to give the focus back to.
        EXPECT_TRUE(OpenCustomerAction(window, {nullptr, customer}));
        return seen;
    }
};

TEST_F(OpenersTest, EntryWindowsTakeTheYearTheCustomerAndTheirDate) {
    // A zone with a non-ASCII letter and a 200-character payment check that long and accented
    // texts reach the controls unchanged.
    const QString zone = QString::fromUtf8("Forlì centro");
    const QString payment(200, QLatin1Char('B'));
    using Seen = std::map<std::string, QString>;
    // The calls and sales windows are dated now; the appointments one is not.
    const Seen dated = {{"lblAnno", "2024"}, {"txtGiorno", "05"}, {"txtMese", "Marzo"}, {"txtOreApp", "14"},
                        {"txtMinutiApp", "05"}};
    // Each expectation starts from the dated fields, so the three windows share the same date and
    // time.
    Seen call = dated;
    call.insert({{"txtCliente", "Rossi Mario"}, {"txtCodFisc", kCode}, {"txtZona", zone},
                 {"txtTelCel", "333 1234567"}, {"txtEmail", "mario.rossi@example.it"}, {"txtRecapito", "0543 123456"},
                 {"txtNote", ""}});
    // The sales window shows everything the calls window shows, plus the payment and a zero
    // amount.
    Seen sale = call;
    sale["txtPagamento"] = payment;
    sale["txtImporto"] = "0,00";
    // The appointments window shows the same customer values under other control names: the zone
    // in txtNumTessera and the payment in txtOfficina.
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
        // The names come from the expected map's keys, so every expected control is read; the
        // pointers stay valid because the map outlives the loop body.
        for (const auto& e : expected) names.push_back(e.first.c_str());
        EXPECT_EQ(open(window, customerRossi(), names), expected);
    }
    // Each window is run modally once, in the order it was opened.
    EXPECT_EQ(dialogs.modalsRun, (QStringList{"frmInserisciTel", "frmInserisciReg", "frmInserisciSca"}));
}

TEST_F(OpenersTest, SummariesTakeTheCurrentYearAndTheFiscalCode) {
    for (const QString& window : {CustomerAction::ReportTel, CustomerAction::ReportApp, CustomerAction::ValoreTotale}) {
        SCOPED_TRACE(window.toStdString());
        // Only the year and the fiscal code are compared; lblTotale is read as well.
        const auto seen = open(window, customerRossi(), {"txtAnno", "txtCodFisc", "lblTotale"});
        EXPECT_EQ(seen.at("txtAnno"), QStringLiteral("2024"));
        EXPECT_EQ(seen.at("txtCodFisc"), kCode);
    }
}

// An empty, unsaved card opens the windows all the same, with empty
// customer fields; the window's own checks judge them.
TEST_F(OpenersTest, AnEmptyCustomerOpensEmptyFields) {
    // A buffer with the customer layout but nothing stored, as an unsaved card hands over.
    const RecordBuffer nobody(kCustomerLayout);
    EXPECT_EQ(open(CustomerAction::InserisciTel, nobody, {"txtCliente", "txtCodFisc", "lblAnno"}),
              (std::map<std::string, QString>{{"txtCliente", ""}, {"txtCodFisc", ""}, {"lblAnno", "2024"}}));
    EXPECT_EQ(open(CustomerAction::ReportApp, nobody, {"txtCodFisc"}).at("txtCodFisc"), QString());
    // With no windows registered, opening reports failure; they are created again so the
    // destructor's teardown still has windows to destroy.
    DestroyCustomerActionWindows();
    EXPECT_FALSE(OpenCustomerAction(CustomerAction::InserisciTel, {nullptr, nobody}));
    CreateCustomerActionWindows();
}

// However an entry window closes, the card that opened it is the active
// window again, with the focus on the control that had it, even when the
// window manager has put the focus elsewhere meanwhile.
TEST_F(OpenersTest, TheCardHasTheKeyboardBackWhenAnEntryWindowCloses) {
    QWidget card;
    auto* layout = new QVBoxLayout(&card);
    auto* field = new QLineEdit(&card);
    auto* button = new QPushButton(QStringLiteral("Nuova chiamata"), &card);
    layout->addWidget(field);
    layout->addWidget(button);
    // A second top-level window that takes the activation away from the card while a dialog is
    // open.
    QWidget elsewhere;
    using Fill = std::function<void(QDialog&)>;
    // Writes the text into a line edit or into a combo box's edit field, whichever the control
    // turns out to be.
    auto set = [](QDialog& d, const char* name, const char* text) {
        QWidget* c = child(d, name);
        if (auto* edit = qobject_cast<QLineEdit*>(c)) edit->setText(QString::fromUtf8(text));
        if (auto* combo = qobject_cast<QComboBox*>(c)) combo->setEditText(QString::fromUtf8(text));
    };
    // Each window gets values that pass its own checks, so a closing that saves has something
    // valid to save.
    const std::pair<QString, Fill> windows[] = {
        {CustomerAction::InserisciTel, [&](QDialog& d) { set(d, "txtOggetto", "Proposta"); }},
        {CustomerAction::InserisciReg,
         [&](QDialog& d) {
             set(d, "txtCodice", "ART-01");
             set(d, "txtTipologia", "Servizio");
         }},
        {CustomerAction::InserisciSca,
         [&](QDialog& d) {
             set(d, "txtGiorno", "12");
             set(d, "txtMese", "Aprile");
             set(d, "txtDettagli", "Sopralluogo");
         }},
    };
    for (const auto& [window, fillValid] : windows) {
        for (const char* closer : {"btnChiudi", "btnAnnulla"}) {
            SCOPED_TRACE(window.toStdString() + " " + closer);
            ASSERT_TRUE(showActive(card));
            button->setFocus();
            // The init-captures copy the current closer and fill function into the callback.
            expectDialog(dialogs, window, [&, closer = closer, fill = fillValid](QDialog& d) {
                ASSERT_TRUE(showActive(d));
                fill(d);
                click(d, closer);
                EXPECT_FALSE(d.isVisible());
                // The window manager keeps the focus away from the card.
                elsewhere.show();
                elsewhere.activateWindow();
                // Waiting until the other window is really active means the card's return can only
                // come from the opener.
                ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &elsewhere; }));
            });
            // The button is handed over as the control that held the focus and must get it back.
            EXPECT_TRUE(OpenCustomerAction(window, {button, customerRossi()}));
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &card; }));
            EXPECT_EQ(QApplication::focusWidget(), button);
            // Hidden again so that showActive(card) can make the card active in the next round.
            elsewhere.hide();
        }
    }
    // Six closings give three messages: one saving per window.
    EXPECT_EQ(dialogs.messages.size(), 3u) << "each window saved once";
}

}  // namespace
}  // namespace qv::test
