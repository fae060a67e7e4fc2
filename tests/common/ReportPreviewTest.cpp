// The report preview window, reached through the printing seam as the cards
// reach it: exactly the promised toolbar, the page navigator, thumbnails,
// zoom and full screen, print through the print command's path, and close.
#include <QFile>
#include <QGraphicsView>
#include <QScrollBar>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include <gtest/gtest.h>

#include "common/reports/ReportCard.h"
#include "common/reports/ReportList.h"
#include "common/ui/print/ReportPrint.h"
#include "support/Fakes.h"
#include "support/NoPrinter.h"
#include "support/TabStops.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using test::child;

// 200 lines fill several landscape pages; the navigator tests need at least four.
ReportDocument longList() {
    QStringList lines;
    for (int i = 1; i <= 200; ++i) lines << QStringLiteral("Riga %1").arg(i);
    return BuildListReport(QStringLiteral("Riepilogo"), lines, QStringLiteral("piede"));
}

// A card with only its title set. The orientation cases below expect it to come out in portrait.
ReportDocument card() {
    CardReportSpec spec;
    spec.title = QStringLiteral("SCHEDA");
    return BuildCardReport(spec);
}

// Finds the toolbar button by its object name and clicks it. A missing button is passed over
// silently, so only the checks that follow will catch it.
void click(QDialog& d, const char* name) {
    if (auto* b = child<QToolButton>(d, name)) b->click();
}

// Each preview call queues one modal script, and the dialogs seam runs that script in place of the
// preview dialog's modal loop.
class ReportPreviewTest : public test::SeamTest {
protected:
    // Opens the preview of doc, shown and rendered, and hands it to body
    // while it is up; body returns the dialog's result.
    void preview(const ReportDocument& doc, const std::function<void(QDialog&, QPrintPreviewWidget&)>& body) {
        // ran stays false if the script never runs or the dialog holds no QPrintPreviewWidget. The
        // check after PrintCardReport then reports that the preview did not open.
        bool ran = false;
        dialogs.modalScripts.push_back([&](QDialog& d) {
            // The dialog is shown before anything is checked, so its size, full-screen state and
            // focus belong to a real window.
            d.show();
            auto* widget = d.findChild<QPrintPreviewWidget*>();
            if (!widget) return int(QDialog::Rejected);
            // updatePreview renders the pages now, so pageCount, currentPage and zoomFactor
            // already hold real values when body runs.
            widget->updatePreview();
            ran = true;
            body(d, *widget);
            // The script's return value stands in for the modal result. d.result() passes back
            // whatever the dialog's own buttons set, for example after btnChiudi.
            return d.result();
        });
        PrintCardReport(nullptr, doc, CardOutput::Preview, {});
        EXPECT_TRUE(ran) << "the preview did not open";
    }
};

TEST_F(ReportPreviewTest, OpensLargeAndFittedWithExactlyThePromisedButtons) {
    // Each entry is an object name, a blank, then the accessible name, listed in toolbar order.
    // Separators are skipped, so the list must match the real controls exactly, including the page
    // spin box.
    const QStringList expected{
        QStringLiteral("btnStampa Stampa"),
        QStringLiteral("btnIngrandisci Ingrandisci"),
        QStringLiteral("btnRiduci Riduci"),
        QStringLiteral("btnAdatta Adatta alla pagina"),
        QStringLiteral("btnSchermoIntero Schermo intero"),
        QStringLiteral("btnMiniature Miniature"),
        QStringLiteral("btnPrimaPagina Prima pagina"),
        QStringLiteral("btnPaginaPrecedente Pagina precedente"),
        QStringLiteral("txtPagina Numero di pagina"),
        QStringLiteral("btnPaginaSuccessiva Pagina successiva"),
        QStringLiteral("btnUltimaPagina Ultima pagina"),
        QStringLiteral("btnChiudi Chiudi"),
    };
    // The page is the report's own: a card stands, a list lies down.
    const std::pair<ReportDocument, QPageLayout::Orientation> cases[] = {{card(), QPageLayout::Portrait},
                                                                         {longList(), QPageLayout::Landscape}};
    // Each case opens its own preview. The init-capture copies the orientation into the lambda.
    for (const auto& [doc, orientation] : cases) {
        preview(doc, [&, orientation = orientation](QDialog& d, QPrintPreviewWidget& widget) {
            // The expected title starts with a blank, and the comparison keeps that blank.
            EXPECT_EQ(d.windowTitle(), QStringLiteral(" Anteprima di stampa"));
            const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
            // The checks use integer arithmetic. On a 1920 x 1080 free screen area the dialog must
            // be at least 1440 x 810.
            EXPECT_GE(d.width(), screen.width() * 3 / 4);
            EXPECT_GE(d.height(), screen.height() * 3 / 4);
            EXPECT_EQ(widget.zoomMode(), QPrintPreviewWidget::FitInView);
            EXPECT_EQ(widget.viewMode(), QPrintPreviewWidget::SinglePageView);
            EXPECT_EQ(widget.orientation(), orientation);

            QStringList items;
            for (QToolBar* bar : d.findChildren<QToolBar*>()) {
                for (QAction* a : bar->actions()) {
                    if (a->isSeparator()) continue;
                    const QWidget* w = bar->widgetForAction(a);
                    ASSERT_NE(w, nullptr);
                    // A widget whose tooltip and accessible name differ fails here. Its object
                    // name is printed so the failing widget can be identified.
                    EXPECT_EQ(w->toolTip(), w->accessibleName()) << w->objectName().toStdString();
                    items << w->objectName() + QLatin1Char(' ') + w->accessibleName();
                }
            }
            EXPECT_EQ(items, expected);
        });
    }
    // Neither preview may have raised a message box.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ReportPreviewTest, PageNavigatorMovesThroughThePagesAndShowsPageOfTotal) {
    preview(longList(), [&](QDialog& d, QPrintPreviewWidget& widget) {
        const int count = widget.pageCount();
        // At least four pages are needed so that the first, second, second-to-last and last pages
        // visited below are all different.
        ASSERT_GE(count, 4);
        auto* box = child<QSpinBox>(d, "txtPagina");
        ASSERT_NE(box, nullptr);
        auto at = [&](int page) {
            EXPECT_EQ(widget.currentPage(), page);
            // The spin box shows "page / total", for example "3 / 5" on the third of five pages.
            EXPECT_EQ(box->text(), QStringLiteral("%1 / %2").arg(page).arg(count));
            // First and previous must be enabled only after page 1; next and last only before the
            // final page.
            EXPECT_EQ(child<QToolButton>(d, "btnPrimaPagina")->isEnabled(), page > 1);
            EXPECT_EQ(child<QToolButton>(d, "btnPaginaPrecedente")->isEnabled(), page > 1);
            EXPECT_EQ(child<QToolButton>(d, "btnPaginaSuccessiva")->isEnabled(), page < count);
            EXPECT_EQ(child<QToolButton>(d, "btnUltimaPagina")->isEnabled(), page < count);
        };
        at(1);
        click(d, "btnPaginaSuccessiva");
        at(2);
        click(d, "btnUltimaPagina");
        at(count);
        click(d, "btnPaginaPrecedente");
        at(count - 1);
        click(d, "btnPrimaPagina");
        at(1);

        // A typed page number moves there on Return; one past the end cannot be typed.
        box->selectAll();
        // selectAll makes the typed digit replace the whole text, and Return then commits it as
        // the new page.
        QTest::keyClicks(box, QStringLiteral("3"));
        QTest::keyClick(box, Qt::Key_Return);
        at(3);
        box->selectAll();
        // count + 1 is outside the box's range, so it is not taken and the view stays on page 3.
        QTest::keyClicks(box, QString::number(count + 1));
        QTest::keyClick(box, Qt::Key_Return);
        at(3);

        // Scrolling through the pages moves the navigator along.
        auto* view = widget.findChild<QGraphicsView*>();
        ASSERT_NE(view, nullptr);
        // Scrolling to the bottom brings the last page into view, and the navigator must follow it
        // to count without any button.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        at(count);
    });
}

// The preview opens with the focus on the pages' own view: a screen reader
// says where the reader is, and again as the pages turn, by the buttons or
// by scrolling.
TEST_F(ReportPreviewTest, ThePageViewSaysWhichPageItShows) {
    preview(longList(), [&](QDialog& d, QPrintPreviewWidget& widget) {
        const int count = widget.pageCount();
        ASSERT_GE(count, 4);
        // The dialog must really be active, otherwise focusWidget would not reflect where the
        // keyboard focus is.
        ASSERT_TRUE(test::showActive(d));
        QWidget* stop = d.focusWidget();
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(stop, widget.findChild<QGraphicsView*>()) << "the pages' view has the focus";
        // The spoken name is read again after each step, so every check sees the focus stop's
        // current name.
        const auto said = [&] { return test::stopName(stop); };
        EXPECT_EQ(said(), QStringLiteral("Pagina 1 di %1").arg(count));
        click(d, "btnPaginaSuccessiva");
        EXPECT_EQ(said(), QStringLiteral("Pagina 2 di %1").arg(count));
        click(d, "btnUltimaPagina");
        // One arg fills both placeholders, giving for example "Pagina 5 di 5" with five pages.
        EXPECT_EQ(said(), QStringLiteral("Pagina %1 di %1").arg(count));
        auto* view = widget.findChild<QGraphicsView*>();
        // Scrolling back to the top returns the name to page 1 without any button.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
        EXPECT_EQ(said(), QStringLiteral("Pagina 1 di %1").arg(count));
    });
}

TEST_F(ReportPreviewTest, ThumbnailsZoomFullScreenAndClose) {
    preview(longList(), [&](QDialog& d, QPrintPreviewWidget& widget) {
        // The thumbnail button is a toggle: the first click shows all pages, the second brings
        // back one page. Fit-in-view must still be set afterwards.
        click(d, "btnMiniature");
        EXPECT_EQ(widget.viewMode(), QPrintPreviewWidget::AllPagesView);
        click(d, "btnMiniature");
        EXPECT_EQ(widget.viewMode(), QPrintPreviewWidget::SinglePageView);
        EXPECT_EQ(widget.zoomMode(), QPrintPreviewWidget::FitInView);

        // fitted is the factor that fit-in-view chose for this window size. Zoom steps are
        // measured from it: one step in must be larger, and two steps out must end below it.
        const qreal fitted = widget.zoomFactor();
        click(d, "btnIngrandisci");
        EXPECT_GT(widget.zoomFactor(), fitted);
        click(d, "btnRiduci");
        click(d, "btnRiduci");
        EXPECT_LT(widget.zoomFactor(), fitted);
        // Adatta leaves custom zoom and returns to fit-in-view mode.
        click(d, "btnAdatta");
        EXPECT_EQ(widget.zoomMode(), QPrintPreviewWidget::FitInView);

        // Full screen is a toggle; the second click restores the normal window.
        click(d, "btnSchermoIntero");
        EXPECT_TRUE(d.isFullScreen());
        click(d, "btnSchermoIntero");
        EXPECT_FALSE(d.isFullScreen());

        // Chiudi hides the dialog. The preview helper's script then returns the result that Chiudi
        // set.
        click(d, "btnChiudi");
        EXPECT_FALSE(d.isVisible());
    });
    // Only the preview ran modally, so none of the buttons above opened a further dialog.
    EXPECT_EQ(dialogs.modalsRun, QStringList{QStringLiteral("dlgAnteprima")});
    EXPECT_TRUE(dialogs.messages.empty());
}

// Print from the preview is the print command: the print dialog, then the
// report's pages on the chosen printer; a failure says so and the preview
// stays up; a cancelled dialog says nothing.
TEST_F(ReportPreviewTest, PrintGoesThroughThePrintDialogToThePrinter) {
    // The PDF that the accepted print dialog writes to. It is read back after the preview closes.
    const QString pdf = path(QStringLiteral("stampa.pdf"));
    int pages = 0;
    preview(longList(), [&](QDialog& d, QPrintPreviewWidget& widget) {
        pages = widget.pageCount();
        // This script runs when btnStampa opens the print dialog. It points the dialog's printer
        // at a file, so the real print path writes a PDF.
        dialogs.modalScripts.push_back([&pdf](QDialog& p) {
            auto* print = qobject_cast<QPrintDialog*>(&p);
            if (!print) return int(QDialog::Rejected);
            print->printer()->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
        click(d, "btnStampa");
        EXPECT_TRUE(dialogs.messages.empty());

        // The second print is accepted with a printer that cannot be used. It must show the
        // print-failed message and leave the preview open.
        dialogs.modalScripts.push_back(test::AcceptWithNoUsablePrinter);
        click(d, "btnStampa");
        EXPECT_EQ(dialogs.texts(), QStringList{kPrintFailedMessage});
        EXPECT_TRUE(d.isVisible());

        // The third print is cancelled. The message count stays at the one left by the failure.
        dialogs.modalScripts.push_back([](QDialog&) { return int(QDialog::Rejected); });
        click(d, "btnStampa");
        EXPECT_EQ(dialogs.messages.size(), 1u);
        click(d, "btnChiudi");
    });
    // The expected order is the preview first, then one print dialog for each of the three clicks.
    EXPECT_EQ(dialogs.modalsRun, (QStringList{QStringLiteral("dlgAnteprima"), QStringLiteral("dlgStampa"),
                                              QStringLiteral("dlgStampa"), QStringLiteral("dlgStampa")}));
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess info;
    // pdfinfo reads the file written by the first print; the test waits up to 30 seconds for it.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // The printed page count must equal the preview's page count; for example, five preview pages
    // must match "Pages: 5".
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages)))) << out.toStdString();
    // A page of 842 x 595 points, width first, is A4 lying down, the list's landscape page.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)")))) << out.toStdString();
}

}  // namespace
}  // namespace qv
