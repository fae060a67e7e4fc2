// The customer card's page: captions, values and composites, the footer from
// one clock reading, and the three outputs.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>

#include <gtest/gtest.h>

#include "customers/Clienti.h"
#include "customers/StampaCliente.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"

namespace qv {
namespace {

// This builds a two-digit, zero-padded object name: "txtCampo" with 7 gives "txtCampo07".
QString row(const ReportDocument& doc, const char* prefix, int i) {
    return doc.pages[0].text(QString::fromLatin1(prefix) + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
}

// An empty value map with the footer text "piede".
TEST(CustomerCardPage, EmptyCardPrintsCaptionsAndOnlyTheCardRowLiterals) {
    const ReportDocument doc = BuildCustomerCardReport({}, QStringLiteral("piede"));
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.orientation, QPageLayout::Portrait);
    EXPECT_EQ(doc.pages[0].text(QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    EXPECT_EQ(doc.pages[0].text(QStringLiteral("txtCalce")), QStringLiteral("piede"));
    EXPECT_TRUE(doc.pages[0].has(QStringLiteral("imgLogo")));
    EXPECT_TRUE(doc.pages[0].has(QStringLiteral("linSepara01")));
    EXPECT_TRUE(doc.pages[0].has(QStringLiteral("linSepara02")));
    EXPECT_EQ(row(doc, "titCampo", 1), QStringLiteral("Cognome e nome:"));
    EXPECT_EQ(row(doc, "titCampo", 8), QStringLiteral("Modalità pagamento:"));
    EXPECT_EQ(row(doc, "titCampo", 24), QStringLiteral("Note:"));
    // There are exactly 24 caption/value rows, so no 25th object exists.
    EXPECT_FALSE(doc.pages[0].has(QStringLiteral("txtCampo25")));
    for (int i = 1; i <= 24; ++i) {
        // With every value empty, rows 3 and 7 still hold the single space that joins their two
        // parts. Row 16 keeps its "N." and "Scadenza" literals, and every other row is empty.
        const QString expected = i == 16 ? QStringLiteral("N.   -  Scadenza: ") : i == 3 || i == 7 ? QStringLiteral(" ") : QString();
        EXPECT_EQ(row(doc, "txtCampo", i), expected) << i;
    }
    // Rows 1 cm apart.
    EXPECT_DOUBLE_EQ(doc.pages[0].find(QStringLiteral("txtCampo02"))->rect.top() -
                         doc.pages[0].find(QStringLiteral("txtCampo01"))->rect.top(), 10.0);
}

TEST(CustomerCardPage, FullCardTrimsEachValueAndBuildsTheComposites) {
    CardValues v{{QStringLiteral("txtCliente"), QStringLiteral("  Rossi Mario ")},
                 {QStringLiteral("txtComuneNasc"), QStringLiteral("Roma")},
                 {QStringLiteral("txtComuneRes"), QStringLiteral(" Forlì ")},
                 {QStringLiteral("txtProvRes"), QStringLiteral("FC ")},
                 {QStringLiteral("txtCarta"), QStringLiteral("4111111111111111")},
                 {QStringLiteral("txtScadeCarta"), QStringLiteral("12/27")},
                 {QStringLiteral("txtCivile"), QStringLiteral("coniugato")},
                 {QStringLiteral("txtCapRes"), QStringLiteral("47121")},
                 {QStringLiteral("txtNote"), QString(300, QLatin1Char('n'))}};
    const ReportDocument doc = BuildCustomerCardReport(v, QString());
    // Each value is trimmed before it is placed, so "  Rossi Mario " prints as "Rossi Mario".
    EXPECT_EQ(row(doc, "txtCampo", 1), QStringLiteral("Rossi Mario"));
    // Parts are trimmed one by one and then joined with a space, but the result is not trimmed. An
    // empty birth province therefore leaves "Roma ".
    EXPECT_EQ(row(doc, "txtCampo", 3), QStringLiteral("Roma "));
    EXPECT_EQ(row(doc, "txtCampo", 7), QStringLiteral("Forlì FC"));
    // The card number and its expiry are inserted into the row-16 literal unchanged.
    EXPECT_EQ(row(doc, "txtCampo", 16), QStringLiteral("N. 4111111111111111  -  Scadenza: 12/27"));
    EXPECT_EQ(row(doc, "txtCampo", 24), QString(300, QLatin1Char('n')));  // clipped when drawn, never wrapped
    // No object on the page carries these two values, even though they are in the map.
    for (const ReportObject& o : doc.pages[0].objects) {
        EXPECT_FALSE(o.text.contains(QStringLiteral("coniugato")));  // marital status and postal code not printed
        EXPECT_FALSE(o.text.contains(QStringLiteral("47121")));
    }
}

// The fixture owns a FakePrinting, so Print and Preview produce captured jobs.
class StampaClienteTest : public test::SeamTest {
protected:
    test::FakePrinting printing;
};

// The page reads what the card shows, saved or not, through the card's own
// table of controls.
TEST_F(StampaClienteTest, PageReadsTheCardsControls) {
    // The card is never saved. Its controls are set directly and read back through the card form.
    TfrmClienti card;
    qobject_cast<QLineEdit*>(card.form().named(QStringLiteral("txtCliente")))->setText(QStringLiteral(" Verdi "));
    qobject_cast<QComboBox*>(card.form().named(QStringLiteral("txtProvNasc")))->setEditText(QStringLiteral("ZZ"));
    const CardValues v = card.form().values(CustomerCardControlNames());
    // The values come back raw, spaces included. Trimming happens only when the page is built.
    EXPECT_EQ(v.value(QStringLiteral("txtCliente")), QStringLiteral(" Verdi "));
    // A combo box contributes its edit text, even a value that is not in its list.
    EXPECT_EQ(v.value(QStringLiteral("txtProvNasc")), QStringLiteral("ZZ"));
    // A control left untouched reads as an empty string.
    EXPECT_EQ(v.value(QStringLiteral("txtNote")), QString());
    // The control table has 27 names, more than the 24 printed rows, because some rows join two
    // controls.
    EXPECT_EQ(CustomerCardControlNames().size(), 27);
}

TEST_F(StampaClienteTest, PrintAndPreviewCarryTheFooterOfOneClockReading) {
    // Each call produces one job. The preview flag separates the Print job from the Preview job.
    PrintCustomerCard(nullptr, CardValues{}, CardOutput::Print);
    PrintCustomerCard(nullptr, CardValues{}, CardOutput::Preview);
    ASSERT_EQ(printing.jobs.size(), 2u);
    EXPECT_FALSE(printing.jobs[0].preview);
    EXPECT_TRUE(printing.jobs[1].preview);
    // The footer is compared as an exact string, so it depends on the clock reading that the seam
    // supplies.
    EXPECT_EQ(printing.jobs[0].doc.pages[0].text(QStringLiteral("txtCalce")),
              QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 14:05:09"));
}

TEST_F(StampaClienteTest, PdfIsClienteInTheProgramFolderWithTheCardsTexts) {
    // The single confirmation is answered yes, and the PDF is then handed to the desktop opener,
    // as desktop.opened shows.
    dialogs.confirmAnswers = {true};
    PrintCustomerCard(nullptr, CardValues{{QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario")}}, CardOutput::Pdf);
    const QString pdf = path(QStringLiteral("Cliente.pdf"));
    EXPECT_EQ(desktop.opened, QStringList{pdf});
    QProcess p;
    // pdftotext writes the extracted text to standard output ("-"). The tool must be on the PATH,
    // and it gets 30 seconds to finish.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rossi Mario")));
    EXPECT_TRUE(text.contains(QStringLiteral("Modalità pagamento:")));
    EXPECT_TRUE(text.contains(QStringLiteral("alle ore 14:05:09")));
}

}  // namespace
}  // namespace qv
