// The report model (list pagination, card objects), the renderer read back
// from a PDF, and the print/PDF commands with their failure paths.
#include <QDir>
#include <QFile>
#include <QPageRanges>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "common/reports/ReportCard.h"
#include "common/reports/ReportList.h"
#include "common/ui/print/ReportPrint.h"
#include "common/ui/print/ReportRenderer.h"
#include "common/ui/window/BackgroundFill.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/NoPrinter.h"
#include "support/RunTool.h"
#include "support/WritesFail.h"

namespace qv {
namespace {

// Numbers are padded to three digits, "Riga 001" to "Riga 200". No line's text then appears inside
// another's, as "Riga 1" would inside "Riga 10".
QStringList numberedLines(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i) lines << QStringLiteral("Riga %1").arg(i, 3, 10, QLatin1Char('0'));
    return lines;
}

// The list print as a window runs it: on the window's fill.
void printList(const QString& title, const QStringList& lines) {
    // The window exists only for the call, and the fill is tied to it.
    QWidget window;
    BackgroundFill fill(&window);
    // The lines are passed as a count plus a row reader. The lambda holds lines by reference, and
    // lines outlives the call.
    PrintListReport(nullptr, fill, title, {lines.size(), [&lines](qsizetype row) { return lines[row]; }});
}

TEST(ListReport, EmptyListGivesOnePageWithTitleAndFooter) {
    // Even a list with no lines gives one page, with the title and the footer.
    const ReportDocument doc = BuildListReport(QStringLiteral("Riepilogo clienti"), QStringList(), QStringLiteral("piede"));
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.orientation, QPageLayout::Landscape);
    EXPECT_EQ(doc.pages[0].text(QStringLiteral("txtTitolo")), QStringLiteral("Riepilogo clienti"));
    EXPECT_EQ(doc.pages[0].text(QStringLiteral("txtRiepilogo")), QString());
    EXPECT_EQ(doc.pages[0].text(QStringLiteral("txtPagina")), QStringLiteral("piede"));
    // A band is 12.822 pixels a line plus 10 pixels. For example, three lines give 3 x 12.822 + 10
    // = 48.466.
    EXPECT_DOUBLE_EQ(ListTextHeight(0), 0);
    EXPECT_DOUBLE_EQ(ListBandHeight(0), 10);
    EXPECT_DOUBLE_EQ(ListBandHeight(3), 3 * 12.822 + 10);
}

TEST(ListReport, LongListContinuesOverPagesWithFooterAfterLastLine) {
    const QStringList lines = numberedLines(200);
    const ReportDocument doc = BuildListReport(QStringLiteral("Titolo"), lines, QStringLiteral("piede"));
    ASSERT_GE(doc.pages.size(), 4);  // about 52 lines a page in landscape

    QStringList printed;
    int titles = 0;
    int footers = 0;
    // Walks every object on every page, counting titles and footers and collecting the text chunks
    // in page order.
    for (qsizetype p = 0; p < doc.pages.size(); ++p) {
        const ReportPage& page = doc.pages[p];
        for (const ReportObject& o : page.objects) {
            if (o.name == QLatin1String("txtTitolo")) {
                ++titles;
                EXPECT_EQ(p, 0);
            }
            if (o.name == QLatin1String("txtPagina")) {
                ++footers;
                EXPECT_EQ(p, doc.pages.size() - 1);
            }
            if (o.name == QLatin1String("txtRiepilogo")) {
                const QStringList chunk = o.text.split(QLatin1Char('\n'));
                printed += chunk;
                // A chunk's height is its line count times 12.822 pixels, converted to
                // millimetres. Its bottom must stay at or above 200 mm on the 210 mm landscape A4
                // page, leaving a margin.
                EXPECT_NEAR(o.rect.height(), pixelsToMm(chunk.size() * 12.822), 1e-9);
                EXPECT_LE(o.rect.bottom(), 200.0 + 1e-9) << "page " << p;  // inside the bottom margin
            }
        }
    }
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(footers, 1);
    // Every line must be printed once, in order, with none lost or repeated at page breaks.
    EXPECT_EQ(printed, lines);

    const ReportPage& last = doc.pages.last();
    const ReportObject* text = last.find(QStringLiteral("txtRiepilogo"));
    const ReportObject* footer = last.find(QStringLiteral("txtPagina"));
    ASSERT_TRUE(footer);
    // The lines may end exactly at the end of a page, so the last page can hold only the footer
    // and no txtRiepilogo.
    if (text) {
        // The footer must sit at least 10 pixels, converted to millimetres, below the last text,
        // with a small tolerance for rounding.
        EXPECT_GE(footer->rect.top(), text->rect.bottom() + pixelsToMm(10) - 1e-9);
    }
}

// A value pasted with its line breaks is still one printed line: a second line
// would not fit the band sized for one, and the page's last line would be lost.
TEST(ListReport, BreaksAndTabsInsideALineBecomeBlanks) {
    // Each break or tab character becomes one blank, so "\r\n" gives two blanks: "uno\r\ndue"
    // becomes "uno  due".
    const QStringList lines = {QStringLiteral("uno\r\ndue"), QStringLiteral("a\tb\nc"), QStringLiteral("tre")};
    const ReportDocument doc = BuildListReport(QStringLiteral("T"), lines, QStringLiteral("piede"));
    const ReportObject* text = doc.pages[0].find(QStringLiteral("txtRiepilogo"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, QStringLiteral("uno  due\na b c\ntre"));
    // Three entries give three line heights, because no entry was split onto a second line.
    EXPECT_NEAR(text->rect.height(), pixelsToMm(3 * 12.822), 1e-9);
}

TEST(ReportFooters, ListHasTheDateOnlyAndCardsAddTheTimeWithSeconds) {
    // Single-digit day, month, minute and second must be zero-padded in both footers.
    const QDateTime at(QDate(2024, 3, 5), QTime(9, 7, 3));
    EXPECT_EQ(ListFooterText(at), QStringLiteral("Stampa eseguita in data 05/03/2024"));
    EXPECT_EQ(CardFooterText(at), QStringLiteral("Stampa eseguita in data 05/03/2024 alle ore 09:07:03"));
}

TEST(CardReport, ComposedValuesKeepTheirInnerBlanks) {
    // Control values are trimmed and literals are kept, so "  Roma " + " " + "" gives "Roma ". The
    // joined result is not trimmed again.
    const CardValues values{{QStringLiteral("txtA"), QStringLiteral("  Roma ")}, {QStringLiteral("txtB"), QString()}};
    EXPECT_EQ(ComposeValue(values, {Ctl(QStringLiteral("txtA")), Lit(QStringLiteral(" ")), Ctl(QStringLiteral("txtB"))}),
              QStringLiteral("Roma "));
    // A control missing from the values counts as empty, and the literals around it keep all their
    // blanks.
    EXPECT_EQ(ComposeValue({}, {Lit(QStringLiteral("N. ")), Ctl(QStringLiteral("x")), Lit(QStringLiteral("  -  S: "))}),
              QStringLiteral("N.   -  S: "));
}

class ReportPrintTest : public test::SeamTest {
protected:
    // Collects each print request in jobs and answers it with answer, as the tests below set.
    test::FakePrinting printing;
};

TEST_F(ReportPrintTest, ListPrintGoesToThePrinterWithTodaysFooter) {
    // A fixed clock set to the last second of the year: the footer date must come from it, as
    // 31/12/2025.
    clock.current = QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59));
    printList(QStringLiteral("Riepilogo clienti"), {QStringLiteral("uno"), QStringLiteral("due")});
    ASSERT_EQ(printing.jobs.size(), 1u);
    // A list print is a direct print, not a preview.
    EXPECT_FALSE(printing.jobs[0].preview);
    const ReportPage& page = printing.jobs[0].doc.pages.last();
    EXPECT_EQ(page.text(QStringLiteral("txtPagina")), QStringLiteral("Stampa eseguita in data 31/12/2025"));
    EXPECT_EQ(page.text(QStringLiteral("txtRiepilogo")), QStringLiteral("uno\ndue"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ReportPrintTest, PrintFailureIsReportedAndCancelIsSilent) {
    // A failed print must show exactly one error, with the print-failed text.
    printing.answer = PrintOutcome::Failed;
    printList(QStringLiteral("T"), {});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last(), (test::Message{MessageKind::Error, kPrintFailedMessage}));

    printing.answer = PrintOutcome::Cancelled;
    // A cancelled preview adds no message, so the count stays at one.
    PrintCardReport(nullptr, BuildListReport(QStringLiteral("T"), QStringList(), {}), CardOutput::Preview, {});
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// A disk that fills while the PDF is written: the call fails and no cut PDF
// takes the old one's place.
TEST_F(ReportPrintTest, AFullDiskFailsThePdfAndKeepsTheOldOne) {
    const QString pdf = path(QStringLiteral("Cliente.pdf"));
    {
        // The old content is written first, so the test can tell whether a new PDF replaced it.
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old pdf");
    }
    const ReportDocument doc = BuildListReport(QStringLiteral("Titolo"), numberedLines(40), QStringLiteral("Piede"));
    bool written = true;
    {
        // Only the PDF write runs inside this scope. The read-back below happens after the scope
        // has closed.
        test::WritesFail fail(4096);
        written = WriteReportPdf(doc, pdf);
    }
    EXPECT_FALSE(written);
    QFile back(pdf);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    // The file must still hold its old bytes after the failed write.
    EXPECT_EQ(back.readAll(), QByteArray("old pdf"));
}

// Rendered for real and read back: the words, the columns of a fixed-pitch
// font, accented letters, no ligatures, and the metadata.
TEST_F(ReportPrintTest, RenderedPdfReadsBackWithItsTextAndMetadata) {
    ReportDocument doc = BuildListReport(QStringLiteral("Riepilogo clienti da ricontattare"),
                                         {QStringLiteral("Rossi Mario   Tel. 0612345     Prod. fiori e affitti"),
                                          QStringLiteral("Bianchi Anna  Tel. 0698765     Prod. caffè è città")},
                                         QStringLiteral("Stampa eseguita in data 05/03/2024"));
    // Author and subject are set here so they can be found in the metadata that pdfinfo -meta
    // prints.
    doc.author = QStringLiteral("Brelmont");
    doc.subject = QStringLiteral("Scheda informativa");
    const QString pdf = path(QStringLiteral("lista.pdf"));
    ASSERT_TRUE(WriteReportPdf(doc, pdf));

    // -layout keeps text in its columns, and "-" sends the result to standard output.
    const QString text = test::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo clienti da ricontattare"))) << text.toStdString();
    // pdftotext re-spaces the words; the columns must still start together.
    const QStringList out = text.split(QLatin1Char('\n'));
    QString rossi, bianchi;
    for (const QString& l : out) {
        if (l.contains(QStringLiteral("Rossi Mario"))) rossi = l;
        if (l.contains(QStringLiteral("Bianchi Anna"))) bianchi = l;
    }
    ASSERT_FALSE(rossi.isEmpty()) << text.toStdString();
    ASSERT_FALSE(bianchi.isEmpty()) << text.toStdString();
    EXPECT_TRUE(rossi.contains(QStringLiteral("fiori e affitti")));
    // Accented letters must come back as the same characters.
    EXPECT_TRUE(bianchi.contains(QStringLiteral("caffè è città")));
    // Equal start columns for "Tel." and "Prod." on both lines show that the list font has a fixed
    // pitch.
    EXPECT_EQ(rossi.indexOf(QStringLiteral("Tel.")), bianchi.indexOf(QStringLiteral("Tel.")));
    EXPECT_EQ(rossi.indexOf(QStringLiteral("Prod.")), bianchi.indexOf(QStringLiteral("Prod.")));
    const QString fonts = test::RunTool(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationMono"))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans"))) << fonts.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 05/03/2024")));

    const QString info = test::RunTool(QStringLiteral("pdfinfo"), {pdf});
    // "Riepilogo dati" is not set on doc here, so it must be supplied by the PDF writer.
    EXPECT_TRUE(info.contains(QStringLiteral("Riepilogo dati"))) << info.toStdString();
    const QString meta = test::RunTool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
    EXPECT_TRUE(meta.contains(QStringLiteral("Brelmont"))) << meta.toStdString();
    EXPECT_TRUE(meta.contains(QStringLiteral("Scheda informativa")));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<?xpacket begin=\"\xEF\xBB\xBF\" id="));  // the real byte order mark
}

// A card in the proportional font: "fi" and "ffi" read back as letters, and a
// value with a line break prints whole on its one line.
TEST_F(ReportPrintTest, RenderedCardKeepsLettersAndPrintsAMultiLineValueOnOneLine) {
    CardReportSpec spec;
    spec.reportName = QStringLiteral("Scheda informativa");
    spec.title = QStringLiteral("SCHEDA");
    spec.rows = {{{}, QStringLiteral("Codice fiscale:"), QStringLiteral("txtCampo01"), QStringLiteral("ufficio")},
                 {{}, QStringLiteral("Note:"), QStringLiteral("txtCampo02"), QStringLiteral("riga uno\r\nriga due")}};
    const QString pdf = path(QStringLiteral("scheda.pdf"));
    ASSERT_TRUE(WriteReportPdf(BuildCardReport(spec), pdf));

    const QString text = test::RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Codice fiscale:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ufficio"))) << text.toStdString();
    // These ligature code points would show that "fi" and "ffi" were drawn as single glyphs
    // instead of letters.
    EXPECT_FALSE(text.contains(QChar(0xFB01)));  // fi
    EXPECT_FALSE(text.contains(QChar(0xFB03)));  // ffi
    bool oneLine = false;
    for (const QString& l : text.split(QLatin1Char('\n'))) {
        // Both halves of the value must share one text line.
        if (l.contains(QStringLiteral("riga uno")) && l.contains(QStringLiteral("riga due"))) oneLine = true;
    }
    EXPECT_TRUE(oneLine) << text.toStdString();
    EXPECT_TRUE(test::RunTool(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("LiberationSans")));
}

// A page range chosen in the print dialog reaches the renderer through the
// device: only those pages are drawn, also in a printout to a file (written
// as a whole PDF).
TEST_F(ReportPrintTest, OnlyThePagesInTheDevicesRangeAreDrawn) {
    const ReportDocument doc = BuildListReport(QStringLiteral("T"), numberedLines(200), QStringLiteral("piede"));
    ASSERT_GE(doc.pages.size(), 4);
    QPageRanges ranges;
    // Pages 2 and 3, counted from 1.
    ranges.addRange(2, 3);
    // Two paths are checked: WriteReportPdf given the ranges, and RenderReport onto a QPdfWriter
    // that carries them.
    for (const bool toFile : {false, true}) {
        SCOPED_TRACE(toFile ? "printed to a file" : "rendered to a device");
        const QString pdf = path(toFile ? QStringLiteral("file.pdf") : QStringLiteral("pagine.pdf"));
        if (toFile) {
            ASSERT_TRUE(WriteReportPdf(doc, pdf, ranges));
        } else {
            QPdfWriter writer(pdf);
            writer.setPageRanges(ranges);
            ASSERT_TRUE(RenderReport(doc, writer));
        }
        EXPECT_TRUE(test::RunTool(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages: +2\n"))));
        const QString text = test::RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // The first line of page 2 and the last line of page 3 must be present. Page 1's first
        // line and the footer, which sits on page 4 or later, must be absent.
        const QString page2 = doc.pages[1].text(QStringLiteral("txtRiepilogo")).section(QLatin1Char('\n'), 0, 0);
        const QString page3 = doc.pages[2].text(QStringLiteral("txtRiepilogo")).section(QLatin1Char('\n'), -1);
        EXPECT_TRUE(text.contains(page2)) << text.toStdString();
        EXPECT_TRUE(text.contains(page3));
        EXPECT_FALSE(text.contains(QStringLiteral("Riga 001")));
        EXPECT_FALSE(text.contains(QStringLiteral("piede")));
    }
}

TEST_F(ReportPrintTest, PdfIsWrittenThenOfferedAndOpenedUnlessNo) {
    const ReportDocument doc = BuildListReport(QStringLiteral("T"), QStringList(), {});
    // The answers are used in order: "no" for the first PDF, "yes" for the second.
    dialogs.confirmAnswers = {false, true};
    PrintCardReport(nullptr, doc, CardOutput::Pdf, QStringLiteral("Cliente.pdf"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Cliente.pdf"))));
    // After "no" the file exists but nothing is opened.
    EXPECT_TRUE(desktop.opened.isEmpty());

    PrintCardReport(nullptr, doc, CardOutput::Pdf, QStringLiteral("Cliente.pdf"));
    EXPECT_EQ(dialogs.confirmations, QStringList(2, kPdfDoneQuestion));
    // After "yes" the written file is opened by its full path.
    EXPECT_EQ(desktop.opened, QStringList{path(QStringLiteral("Cliente.pdf"))});
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ReportPrintTest, UnwritablePdfShowsAnErrorAndNoQuestion) {
    // A folder at the file's path makes the PDF write fail.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Cliente.pdf"))));  // a folder where the file goes
    PrintCardReport(nullptr, BuildListReport(QStringLiteral("T"), QStringList(), {}), CardOutput::Pdf, QStringLiteral("Cliente.pdf"));
    // The failure is an error message only: there is no question and nothing is opened.
    EXPECT_EQ(dialogs.last(), (test::Message{MessageKind::Error, kPdfFailedMessage}));
    EXPECT_TRUE(dialogs.confirmations.isEmpty());
    EXPECT_TRUE(desktop.opened.isEmpty());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The real printing backend, driven through the dialogs seam: the preview
// renders the report's pages; a print with no usable printer fails the
// painter's begin and says so.
class RealPrintingTest : public test::SeamTest {};

TEST_F(RealPrintingTest, PreviewRendersEveryPage) {
    int pages = -1;
    // This script stands in for the preview's modal run. It renders the pages, counts them, then
    // accepts.
    dialogs.modalScripts.push_back([&pages](QDialog& d) {
        auto* preview = d.findChild<QPrintPreviewWidget*>();
        if (!preview) return int(QDialog::Rejected);
        preview->updatePreview();
        pages = preview->pageCount();
        return int(QDialog::Accepted);
    });
    PrintCardReport(nullptr, BuildListReport(QStringLiteral("T"), numberedLines(200), QStringLiteral("piede")),
                    CardOutput::Preview, {});
    // 200 lines give at least four pages.
    EXPECT_GE(pages, 4);
    EXPECT_TRUE(dialogs.messages.empty());
}

// A list is laid out a page at a time as it is drawn, and no page is kept:
// nothing is read before the print dialog, and each line is read once, while
// its own page is drawn.
TEST_F(RealPrintingTest, AListIsLaidOutAPageAtATimeAsItIsDrawn) {
    const QStringList lines = numberedLines(500);
    // Each page's text adds one entry per line, its newline count plus one, all holding that
    // page's index.
    std::vector<qint64> pageOf;  // 0-based, from the same list laid out whole
    const ReportDocument whole = BuildListReport(QStringLiteral("T"), lines, QStringLiteral("piede"));
    for (qsizetype p = 0; p < whole.pages.size(); ++p) {
        const QString text = whole.pages[p].text(QStringLiteral("txtRiepilogo"));
        // A page with no text, such as a footer-only last page, adds no entries.
        if (!text.isEmpty()) pageOf.insert(pageOf.end(), text.count(QLatin1Char('\n')) + 1, p);
    }
    ASSERT_EQ(pageOf.size(), size_t(lines.size()));
    ASSERT_GE(whole.pages.size(), 9);

    const QString pdf = path(QStringLiteral("lista.pdf"));
    // Counts every call of the row reader.
    std::atomic<int> reads = 0;
    int readBeforeDialog = -1;
    dialogs.modalScripts.push_back([&](QDialog& d) {
        // Taken when the print dialog runs, and it must be zero at that point.
        readBeforeDialog = reads;
        auto* print = qobject_cast<QPrintDialog*>(&d);
        if (!print) return int(QDialog::Rejected);
        print->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    std::vector<qint64> drawnWhenRead(size_t(lines.size()), -1);  // pages drawn when each line was read
    QWidget window;
    BackgroundFill fill(&window);
    PrintListReport(nullptr, fill, QStringLiteral("T"), {lines.size(), [&](qsizetype row) {
                                                             ++reads;
                                                             // Line i must be read when exactly pageOf[i] pages
                                                             // are done. For example, a line on the third page is
                                                             // read while two pages are finished.
                                                             drawnWhenRead[size_t(row)] = FillProgress::current()->done();
                                                             return lines[row];
                                                         }});
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(readBeforeDialog, 0);
    // Each of the 500 lines must be read once, with no reading ahead or rereading.
    EXPECT_EQ(reads, lines.size());
    EXPECT_EQ(drawnWhenRead, pageOf);
}

TEST_F(RealPrintingTest, PrintWithoutAUsablePrinterIsAnErrorAndCancelIsSilent) {
    // A cancelled print dialog must show nothing.
    dialogs.modalScripts.push_back([](QDialog&) { return int(QDialog::Rejected); });
    printList(QStringLiteral("T"), {});
    EXPECT_TRUE(dialogs.messages.empty());

    // An accept with no usable printer must give exactly one print-failed message.
    dialogs.modalScripts.push_back(test::AcceptWithNoUsablePrinter);
    printList(QStringLiteral("T"), {});
    EXPECT_EQ(dialogs.texts(), QStringList{kPrintFailedMessage});
}

}  // namespace
}  // namespace qv
