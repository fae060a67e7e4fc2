// The sale's page through the print and preview dialogs: the same texts in
// both copies, the composed date and article lines with their exact blanks,
// each copy's signature and label, and the footer of the moment of printing.
#include <QPushButton>

#include <gtest/gtest.h>

#include "common/records/SaleRecord.h"
#include "sales/Registro.h"
#include "sales/StampaRegistro.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

// Decodes as UTF-8 so that the euro sign in the expected article line compares equal to what the
// report holds.
QString S(const char* s) { return QString::fromUtf8(s); }

// Each test starts from a card on year 2024, opened as the menu opens it, and a fake that records
// each print job in place of a printer.
class StampaRegistroTest : public SeamTest {
protected:
    StampaRegistroTest() {
        card.openYear(S("2024"));
        card.openedFromMenu();
    }
    // Opens the card's dialog of that command and presses its action button.
    const ReportDocument& run(const char* command) {
        // The card runs its dialog modally inside click(), so the script that presses "btnStampa"
        // is queued first and returns the dialog's own result.
        dialogs.modalScripts.push_back([](QDialog& d) {
            child<QPushButton>(d, "btnStampa")->click();
            return d.result();
        });
        click(card, command);
        // Requires that pressing the button produced a job; with no job, back() has nothing to
        // return.
        return printing.jobs.back().doc;
    }
    TfrmRegistro card;
    FakePrinting printing;
};

TEST_F(StampaRegistroTest, BothCopiesCarryTheCardsTexts) {
    const std::pair<int, const char*> texts[] = {
        {sale::GiornoRit, "05"},        {sale::MeseRit, "Marzo"},          {sale::OreRit, "10"},
        {sale::MinutiRit, "30"},        {sale::Codice, " P-205 "},         {sale::Tipologia, "Pneumatico"},
        {sale::Importo, "97,60"},       {sale::Descrizione, "Invernale"},  {sale::Consegna, "Corriere"},
        {sale::Pagamento, "Bonifico"},  {sale::Cliente, "Rossi Mario"},    {sale::CodFisc, "RSSMRA80A01H501U"},
        {sale::Recapito, "02 123456"},  {sale::TelCel, "347 000111"},      {sale::Email, "m@example.it"},
        {sale::Note, "Firmato"},        {sale::Operatore, "Neri"},
    };
    // Every field is set on the card's form by its field index, so nothing printed comes from a
    // default.
    for (const auto& [f, t] : texts) card.form().setText(f, S(t));
    // A fixed moment makes the footer exact: 2 April 2024 at 16:45:01 becomes "02/04/2024" and
    // "16:45:01".
    clock.current = QDateTime(QDate(2024, 4, 2), QTime(16, 45, 1));
    const ReportDocument& doc = run("cmdStampa");
    // Only the print dialog ran, and its job went to paper, not to preview.
    EXPECT_EQ(dialogs.modalsRun, QStringList{S("frmStampaRegistro")});
    EXPECT_FALSE(printing.jobs.back().preview);
    EXPECT_EQ(doc.name, S("Scheda articolo"));
    ASSERT_EQ(doc.pages.size(), 1);
    const ReportPage& page = doc.pages[0];
    // Composed lines keep exact blanks: three on each side of each dash and two after each colon;
    // the code " P-205 " shows as "Codice:  P-205   -".
    const std::pair<const char*, const char*> values[] = {
        {"txtData", "05 Marzo 2024   -   Ora:  10:30"},
        {"txtArticolo", "Codice:  P-205   -   Importo:  € 97,60   -   Tipologia:  Pneumatico"},
        {"txtDescrizione", "Invernale"}, {"txtConsegna", "Corriere"},      {"txtPagamento", "Bonifico"},
        {"txtCliente", "Rossi Mario"},   {"txtCodFisc", "RSSMRA80A01H501U"}, {"txtRecapito", "02 123456"},
        {"txtTelCel", "347 000111"},     {"txtEmail", "m@example.it"},     {"txtNote", "Firmato"},
        {"txtOperatore", "Neri"},
    };
    for (const auto& [name, value] : values) {
        for (const char* suffix : {"_A", "_B"}) {
            // Each object has a customer copy "_A" and a firm copy "_B" with the same text; the
            // streamed name tells which one failed.
            EXPECT_EQ(page.text(S(name) + S(suffix)), S(value)) << name << suffix;
        }
        // The page holds only the suffixed copies, never the card's object under its bare name.
        EXPECT_FALSE(page.has(S(name))) << "only the copies' objects";
    }
    // The two copies differ only in these fixed titles: copy A takes the operator's signature and
    // goes to the customer, copy B takes the customer's and stays with the firm.
    for (const auto& [name, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"titArcataSup_A", "SCHEDA ARTICOLO"},
             {"titArcataSup_B", "SCHEDA ARTICOLO"},
             {"titFirma_A", "FIRMA DELL'OPERATORE / AGENTE:"},
             {"titFirma_B", "FIRMA DEL CLIENTE:"},
             {"titCopia_A", "COPIA PER IL CLIENTE"},
             {"titCopia_B", "COPIA PER LA DITTA"},
             {"txtCalce", "Stampa eseguita in data 02/04/2024 alle ore 16:45:01"}}) {
        EXPECT_EQ(page.text(S(name)), S(text)) << name;
    }
    // The firm's copy lies under the customer's, and the footer under both.
    EXPECT_GT(page.find(S("txtData_B"))->rect.top(), page.find(S("titCopia_A"))->rect.bottom());
    EXPECT_GT(page.find(S("txtCalce"))->rect.top(), page.find(S("titCopia_B"))->rect.bottom());
    // The footer ends inside the bottom margin, so the whole sale fits on its single page.
    EXPECT_LE(page.find(S("txtCalce"))->rect.bottom(), doc.pageSize().height() - doc.margin);
}

// An unsaved new card prints today's date and time and "0,00"; the preview
// shows the same page.
TEST_F(StampaRegistroTest, ANewCardPreviewsItsDefaults) {
    // Nothing sets the clock here, so the 05 Marzo 2024 and 14:05 expected below come from the
    // base fixture's clock.
    const ReportDocument& doc = run("cmdAnteprima");
    EXPECT_EQ(dialogs.modalsRun, QStringList{S("frmAnteprimaRegistro")});
    EXPECT_TRUE(printing.jobs.back().preview);
    const ReportPage& page = doc.pages[0];
    EXPECT_EQ(page.text(S("txtData_B")), S("05 Marzo 2024   -   Ora:  14:05"));
    // With an empty code, the two blanks after the colon and the three before the dash run
    // together into five; the empty type leaves the line ending in two blanks.
    EXPECT_EQ(page.text(S("txtArticolo_A")), S("Codice:     -   Importo:  € 0,00   -   Tipologia:  "));
    EXPECT_EQ(page.text(S("txtCliente_B")), QString());
}

}  // namespace
}  // namespace qv::test
