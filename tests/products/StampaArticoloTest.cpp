// The product card's page: captions and values read from the card, row 15's
// fixed text, the footer, the PDF with its metadata, and a failed write.
#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QProcess>

#include <gtest/gtest.h>

#include "common/records/ProductRecord.h"
#include "products/Magazzino.h"
#include "products/StampaArticolo.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/Widgets.h"
#include "support/WritesFail.h"

namespace qv {
namespace {

// Turns a UTF-8 literal into a QString, so the accented captions compare as printed.
QString S(const char* s) { return QString::fromUtf8(s); }

// Runs an external tool for at most 30 seconds and returns its standard output. A tool that is
// missing yields an empty text, and the checks on its content then fail.
QString run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every test starts from a new card with four fields typed in: a code with blanks around it, a
// threshold, a free-text purchase date and an expiry.
class StampaArticoloTest : public test::SeamTest {
protected:
    StampaArticoloTest() {
        card.form().setText(product::Codice, S(" PZ-001 "));
        card.form().setText(product::Sottoscorta, S("3"));
        card.form().setText(product::Onde, S("12/2026"));
        card.form().setText(product::Data, S("ieri"));
    }
    // The first page of the given job; that job must exist, so callers check the job count first.
    const ReportPage& page(size_t job = 0) const { return printing.jobs[job].doc.pages[0]; }

    test::FakePrinting printing;
    TfrmMagazzino card;
};

// What is on screen, saved or not: the defaults of a new card included.
TEST_F(StampaArticoloTest, PrintReadsTheCardAsShown) {
    // The print button must produce one direct job, not a preview.
    test::child<QAbstractButton>(card, "cmdStampa")->click();
    ASSERT_EQ(printing.jobs.size(), 1u);
    EXPECT_FALSE(printing.jobs[0].preview);
    struct Row { int n; const char* caption; const char* value; };
    // Captions and values are looked up by two-digit row names. The code is printed trimmed, row
    // 15 wraps the threshold as "3 pezzi rimasti", and cost 0,00 and VAT 0 are the new card's
    // defaults.
    const Row rows[] = {
        {1, "Codice articolo:", "PZ-001"}, {5, "Descrizione:", ""},           {6, "Accessori:", ""},
        {9, "Data acquisto:", "ieri"},     {11, "Modalità ordine merce:", ""}, {13, "Costo:", "0,00"},
        {15, "Preavviso sottoscorta:", "3 pezzi rimasti"}, {17, "Aliquota IVA:", "0"},
        {23, "Scadenza:", "12/2026"},      {24, "Note:", ""},
    };
    for (const Row& r : rows) {
        // The number is padded to two digits with a leading zero, so 1 becomes "01".
        const QString n = QStringLiteral("%1").arg(r.n, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(page().text(S("titCampo") + n), S(r.caption)) << r.n;
        EXPECT_EQ(page().text(S("txtCampo") + n), S(r.value)) << r.n;
    }
    // There are 24 rows; a 25th must not appear.
    EXPECT_FALSE(page().has(S("txtCampo25")));
    EXPECT_EQ(page().text(S("txtTitolo")), S("SCHEDA ARTICOLO"));
    EXPECT_EQ(page().text(S("txtCalce")), S("Stampa eseguita in data 05/03/2024 alle ore 14:05:09"));
    EXPECT_TRUE(page().has(S("imgLogo")));
    EXPECT_EQ(printing.jobs[0].doc.orientation, QPageLayout::Portrait);
}

TEST_F(StampaArticoloTest, PdfIsArticoloWithItsMetadataAndTheOfferToOpenIt) {
    // The first export is answered Yes, so the file is opened; the second is answered No.
    dialogs.confirmAnswers = {true, false};
    test::child<QAbstractButton>(card, "cmdPDF")->click();
    const QString pdf = path(S("Articolo.pdf"));
    EXPECT_EQ(dialogs.confirmations, QStringList{kPdfDoneQuestion});
    EXPECT_EQ(desktop.opened, QStringList{pdf});
    // With "-" as its output, pdftotext writes the page text to standard output.
    const QString text = run(S("pdftotext"), {pdf, S("-")});
    EXPECT_TRUE(text.contains(S("SCHEDA ARTICOLO"))) << text.toStdString();
    EXPECT_TRUE(text.contains(S("3 pezzi rimasti")));
    // The -meta option makes pdfinfo print the document's metadata, where author and subject are
    // looked for.
    const QString meta = run(S("pdfinfo"), {S("-meta"), pdf});
    EXPECT_TRUE(meta.contains(S("Brelmont"))) << meta.toStdString();
    EXPECT_TRUE(meta.contains(S("Scheda informativa")));

    // A second export replaces the file without asking; No leaves it unopened.
    test::child<QAbstractButton>(card, "cmdPDF")->click();
    EXPECT_EQ(desktop.opened.size(), 1);
}

// A PDF that cannot be written is said, with no success question, and the
// old file stays whole.
TEST_F(StampaArticoloTest, AFailedPdfWriteIsSaidAndKeepsTheOldFile) {
    QFile old(path(S("Articolo.pdf")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("vecchio pdf");
    old.close();
    {
        // Writes fail only while this guard lives, so the checks after the block see the file
        // system working again.
        test::WritesFail full(64);
        test::child<QAbstractButton>(card, "cmdPDF")->click();
    }
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Error, kPdfFailedMessage}}));
    EXPECT_TRUE(dialogs.confirmations.isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("vecchio pdf"));

    dialogs.messages.clear();
    // A failed print job must show its own error, separate from the PDF one.
    printing.answer = PrintOutcome::Failed;
    test::child<QAbstractButton>(card, "cmdStampa")->click();
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Error, kPrintFailedMessage}}));
}

}  // namespace
}  // namespace qv
