// The staff card's page through the print and preview dialogs: the 41 rows
// with their own captions, for a new card and for a full one, the
// composites, the footer, and Cancel.
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "common/records/StaffRecord.h"
#include "common/text/Text.h"
#include "common/ui/print/CardPrintDialog.h"
#include "staff/Istruttori.h"
#include "staff/StampaIstruttore.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace staff;

QString S(const char* s) { return QString::fromUtf8(s); }

// Every value object in row order, and every caption.
const char* const kValueNames[41] = {
    "txtIstruttore", "txtCodFisc", "txtSesso", "txtDataNasc", "txtComuneNasc", "txtIva", "txtIndirizzo", "txtCap",
    "txtComuneRes", "txtStato", "txtFamiliari", "txtRecapito", "txtTelCasa", "txtTelCel", "txtTelUff", "txtFax",
    "txtEmail", "txtQualifiche", "txtProfessione", "txtIban", "txtIntestatario", "txtBanca", "txtCarta",
    "txtScadeCarta", "txtProdotti", "txtPagamento", "txtNote", "txtTipoDoc", "txtNumDoc", "txtEnteRil", "txtDataRil",
    "txtDataSca", "txtCodice", "txtCategoria", "txtZona", "txtAcquisto", "txtDecorrenza", "txtScadenza", "txtTotale",
    "txtFrazionamento", "txtRata",
};

class StampaIstruttoreTest : public test::SeamTest {
protected:
    StampaIstruttoreTest() {
        clock.current = QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9));
        card.openedFromMenu();
    }
    // Opens the card's dialog of that command and presses the named button.
    void run(const char* command, const char* button) {
        dialogs.modalScripts.push_back([button](QDialog& d) {
            test::child<QPushButton>(d, button)->click();
            return d.result();
        });
        test::click(card, command);
    }
    QStringList values(const ReportPage& page) {
        QStringList out;
        for (const char* name : kValueNames) out << page.text(QString::fromLatin1(name));
        return out;
    }
    TfrmIstruttori card;
    test::FakePrinting printing;
};

TEST_F(StampaIstruttoreTest, TheTemplateHasItsOwnCaptions) {
    const CardSheet& sheet = StaffPrintPair().sheet;
    EXPECT_EQ(sheet.reportName, S("Scheda Dipendente"));
    EXPECT_EQ(sheet.title, S("SCHEDA INFORMATIVA DIPENDENTE"));
    ASSERT_EQ(sheet.rows.size(), 41);
    for (int i = 0; i < 41; ++i) EXPECT_EQ(sheet.rows[i].valueName, S(kValueNames[i])) << i;
    const std::pair<int, const char*> differFromTheCard[] = {
        {14, "Tel cellulare:"}, {24, "Scadenza carta di credito:"}, {28, "Tipo documento:"},
        {29, "Numero documento:"}, {36, "Tipo di contratto:"}, {39, "Compenso totale: €"}, {41, "Importo rata: €"},
    };
    for (const auto& [row, caption] : differFromTheCard) EXPECT_EQ(sheet.rows[row - 1].caption, S(caption));
    // The notice and the attachments are not printed.
    for (const char* absent : {"txtPreavviso", "lblFile01", "lblDesc01"}) {
        EXPECT_FALSE(sheet.controlNames().contains(S(absent))) << absent;
    }
}

// A new card prints what it shows: today's dates, "0,00" amounts, and the
// composites of empty parts as single blanks.
TEST_F(StampaIstruttoreTest, ANewCardPrintsItsDefaults) {
    run("cmdStampa", "btnStampa");
    EXPECT_EQ(dialogs.modalsRun, QStringList{S("frmStampaIstruttore")});
    ASSERT_EQ(printing.jobs.size(), 1u);
    EXPECT_FALSE(printing.jobs[0].preview);
    const ReportPage& page = printing.jobs[0].doc.pages[0];
    QStringList expected(41, QString());
    expected[0] = expected[4] = expected[8] = S(" ");
    expected[36] = expected[37] = S("05/03/2024");
    expected[38] = expected[40] = S("0,00");
    EXPECT_EQ(values(page), expected);
    EXPECT_EQ(page.text(S("titArcataSup")), S("SCHEDA INFORMATIVA DIPENDENTE"));
    EXPECT_EQ(page.text(S("txtCalce")), S("Stampa eseguita in data 05/03/2024 alle ore 14:05:09"));
    EXPECT_EQ(printing.jobs[0].doc.name, S("Scheda Dipendente"));
}

// A full card, unsaved, in the preview: each value trimmed, the composites
// joined by one blank and not trimmed again.
TEST_F(StampaIstruttoreTest, AFullCardPreviewsEveryRowAsShown) {
    QStringList expected;
    for (const CardBinding& b : card.form().bindings()) {
        if (b.field >= File01) continue;
        card.form().setText(b.field, QStringLiteral(" v%1 ").arg(b.field));
    }
    card.form().setText(ProvNasc, QString());
    for (const char* name : kValueNames) {
        const QString n = QString::fromLatin1(name);
        QString v;
        if (n == QLatin1String("txtIstruttore")) v = S("v0 v1");
        else if (n == QLatin1String("txtComuneNasc")) v = S("v5 ");
        else if (n == QLatin1String("txtComuneRes")) v = S("v10 v11");
        else v = Trim(card.form().named(n)->property("text").toString());
        expected << v;
    }
    run("cmdAnteprima", "btnStampa");
    EXPECT_EQ(dialogs.modalsRun, QStringList{S("frmAnteprimaIstruttore")});
    ASSERT_EQ(printing.jobs.size(), 1u);
    EXPECT_TRUE(printing.jobs[0].preview);
    EXPECT_EQ(values(printing.jobs[0].doc.pages[0]), expected);
    EXPECT_EQ(expected[13], S("v16")) << "row 14 is the mobile phone";
}

TEST_F(StampaIstruttoreTest, CancelPrintsNothingAndLeavesTheCardAlone) {
    card.form().setText(Cognome, S(" Rossi "));
    run("cmdStampa", "btnAnnulla");
    run("cmdAnteprima", "btnAnnulla");
    EXPECT_TRUE(printing.jobs.empty());
    EXPECT_EQ(card.form().text(Cognome), S(" Rossi "));
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace qv
