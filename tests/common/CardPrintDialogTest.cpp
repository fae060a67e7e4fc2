// The print and preview dialog pair over a small card of its own: the page
// built from the card's texts (composites, copies, footer), the two dialogs'
// texts, print, preview and cancel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/reports/CardSheet.h"
#include "common/ui/print/CardPrintDialog.h"
#include "common/ui/print/ReportPrint.h"
#include "common/ui/print/ReportValues.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv {
namespace {

// A card that prints a name of two parts, a town with its province, a plain
// field read twice, and a composite with fixed texts; in two copies.
CardSheet testSheet() {
    // Each row pairs a label and the name of the printed object with the pieces that build its
    // text: Ctl reads a card control and Lit adds fixed text.
    CardSheet sheet;
    sheet.reportName = QStringLiteral("Scheda prova");
    sheet.title = QStringLiteral("SCHEDA DI PROVA");
    // Row four reads txtNote again after row three, which is the case that requires controlNames
    // to list each name once.
    sheet.rows = {
        {QStringLiteral("Cognome e nome:"), QStringLiteral("txtPersona"),
         {Ctl(QStringLiteral("txtCognome")), Lit(QStringLiteral(" ")), Ctl(QStringLiteral("txtNome"))}},
        {QStringLiteral("Comune:"), QStringLiteral("txtComune"),
         {Ctl(QStringLiteral("txtComune")), Lit(QStringLiteral(" ")), Ctl(QStringLiteral("txtProv"))}},
        {QStringLiteral("Note:"), QStringLiteral("txtNote"), {Ctl(QStringLiteral("txtNote"))}},
        {QStringLiteral("Articolo:"), QStringLiteral("txtArticolo"),
         {Lit(QStringLiteral("Codice:  ")), Ctl(QStringLiteral("txtNote")), Lit(QStringLiteral("   -   Importo:  € ")),
          Ctl(QStringLiteral("txtImporto"))}},
    };
    // The extra caption belongs to the first copy; the test expects it to keep its own name,
    // titCopia, and its own top of 120, since that copy's offset is 0.
    ReportObject copyLabel;
    copyLabel.kind = ReportObjectKind::Caption;
    copyLabel.name = QStringLiteral("titCopia");
    copyLabel.text = QStringLiteral("COPIA");
    copyLabel.rect = QRectF(150, 120, 40, 6);
    // There are two copies: _A at offset 0 with the extra caption, and _B at offset 135 with none.
    // Each row object takes the suffix, so txtPersona becomes txtPersona_A and txtPersona_B.
    sheet.copies = {{QStringLiteral("_A"), 0, {copyLabel}}, {QStringLiteral("_B"), 135, {}}};
    return sheet;
}

TEST(CardSheet, ListsEveryControlItReadsOnceInRowOrder) {
    // Seven Ctl pieces give six names: the second txtNote is dropped, and the rest keep row order,
    // surname before name and town before province.
    EXPECT_EQ(testSheet().controlNames(),
              (QStringList{"txtCognome", "txtNome", "txtComune", "txtProv", "txtNote", "txtImporto"}));
}

TEST(CardSheet, ValuesAreTrimmedPiecesJoinedAndNotTrimmedAgainInEveryCopy) {
    // Each value is trimmed before the pieces join. The blank province therefore trims to nothing,
    // and the town row reads 'Roma ' with the joining blank kept, because the joined whole is not
    // trimmed again.
    const CardValues values{{"txtCognome", "  Rossi "}, {"txtNome", "Mario"}, {"txtComune", " Roma "},
                            {"txtProv", "   "}, {"txtNote", "\tnota "}, {"txtImporto", "0,00"}};
    const ReportDocument doc = BuildCardSheet(testSheet(), values, QStringLiteral("piede"));
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.orientation, QPageLayout::Portrait);
    EXPECT_EQ(doc.name, QStringLiteral("Scheda prova"));
    const ReportPage& page = doc.pages[0];
    for (const QString& suffix : {QStringLiteral("_A"), QStringLiteral("_B")}) {
        EXPECT_EQ(page.text(QStringLiteral("titArcataSup") + suffix), QStringLiteral("SCHEDA DI PROVA"));
        EXPECT_EQ(page.text(QStringLiteral("txtPersona") + suffix), QStringLiteral("Rossi Mario"));
        EXPECT_EQ(page.text(QStringLiteral("txtComune") + suffix), QStringLiteral("Roma "));
        EXPECT_EQ(page.text(QStringLiteral("txtNote") + suffix), QStringLiteral("nota"));
        EXPECT_EQ(page.text(QStringLiteral("txtArticolo") + suffix),
                  QStringLiteral("Codice:  nota   -   Importo:  € 0,00"));
    }
    // Once there are copies, only the suffixed names exist on the page.
    EXPECT_FALSE(page.has(QStringLiteral("txtPersona")));
    // The second copy lies lower by its offset; its extras too.
    EXPECT_DOUBLE_EQ(page.find(QStringLiteral("txtNote_B"))->rect.top() - page.find(QStringLiteral("txtNote_A"))->rect.top(),
                     135);
    ASSERT_TRUE(page.has(QStringLiteral("titCopia")));
    EXPECT_DOUBLE_EQ(page.find(QStringLiteral("titCopia"))->rect.top(), 120);
    // One footer for the page, inside the margins.
    int footers = 0;
    // The footer is counted by name to show that it is placed once for the page, not once for each
    // copy.
    for (const ReportObject& o : page.objects) footers += o.name == QLatin1String("txtCalce");
    EXPECT_EQ(footers, 1);
    EXPECT_EQ(page.text(QStringLiteral("txtCalce")), QStringLiteral("piede"));
    EXPECT_LE(page.find(QStringLiteral("txtCalce"))->rect.bottom(), 287);
}

TEST(CardSheet, EmptyCompositeIsASingleBlankAndEmptyFieldsPrintEmpty) {
    CardSheet sheet = testSheet();
    // With no copies, objects take the bare row names, and the title is still placed.
    sheet.copies.clear();
    const ReportDocument doc = BuildCardSheet(sheet, {}, QStringLiteral("piede"));
    // With no values, the two-control composite is just its literal blank, while a row of one
    // control prints empty.
    EXPECT_EQ(doc.pages[0].text(QStringLiteral("txtPersona")), QStringLiteral(" "));
    EXPECT_EQ(doc.pages[0].text(QStringLiteral("txtNote")), QString());
    EXPECT_TRUE(doc.pages[0].has(QStringLiteral("titArcataSup")));
}

// The default template holds many rows above the footer band.
TEST(CardSheet, FortyOneRowsFitAboveTheFooter) {
    CardSheet sheet;
    // Rows without pieces are enough to place forty-one objects, txtR0 to txtR40.
    for (int i = 0; i < 41; ++i) sheet.rows.append({QStringLiteral("r"), QStringLiteral("txtR%1").arg(i), {}});
    const ReportDocument doc = BuildCardSheet(sheet, {}, QStringLiteral("piede"));
    const ReportPage& page = doc.pages[0];
    const double footerTop = page.find(QStringLiteral("txtCalce"))->rect.top();
    EXPECT_LE(page.find(QStringLiteral("txtR40"))->rect.bottom(), footerTop);
    // The first row must start at or below the title's bottom; the 1e-9 lets it touch exactly
    // despite rounding.
    EXPECT_GT(page.find(QStringLiteral("txtR0"))->rect.top(), page.find(QStringLiteral("titArcataSup"))->rect.bottom() - 1e-9);
}

// A small card window holding the controls the page reads.
class FakeCard : public QWidget {
public:
    // Five line edits and an editable combo for the province, so the page reads the combo's edit
    // text as it reads a line edit.
    FakeCard() {
        for (const char* name : {"txtCognome", "txtNome", "txtComune", "txtNote", "txtImporto"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(name));
        }
        auto* prov = new QComboBox(this);
        prov->setObjectName(QStringLiteral("txtProv"));
        prov->setEditable(true);
    }
    // Both widget types are looked up and whichever matches the name is set; a name that matches
    // neither is ignored.
    void set(const char* name, const QString& text) {
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(name))) e->setText(text);
        if (auto* c = findChild<QComboBox*>(QString::fromLatin1(name))) c->setEditText(text);
    }
};

class CardPrintDialogTest : public test::SeamTest {
protected:
    // The pair holds the object names of the print and preview dialogs and the sheet they print.
    CardPrintPair pair{QStringLiteral("frmStampaProva"), QStringLiteral("frmAnteprimaProva"), testSheet()};
    FakeCard card;
    // Each job it receives is kept in jobs with its document and a preview flag; answer sets the
    // outcome it reports.
    test::FakePrinting printing;

    // Runs the dialog the card opens, pressing the named button.
    void press(const char* button) {
        // Queued for the next modal dialog, the script notes whether it is a CardPrintDialog,
        // clicks the named button if there is one, takes the title after the click and returns the
        // result as exec would.
        dialogs.modalScripts.push_back([this, button](QDialog& dialog) {
            seen = qobject_cast<CardPrintDialog*>(&dialog) != nullptr;
            if (auto* b = dialog.findChild<QPushButton*>(QString::fromLatin1(button))) b->click();
            caption = dialog.windowTitle();
            return dialog.result();
        });
    }
    bool seen = false;
    QString caption;
};

TEST_F(CardPrintDialogTest, TheCardHasEveryControlThePageReads) {
    EXPECT_TRUE(MissingCardControls(card, pair.sheet.controlNames()).isEmpty());
    // Deleting the child removes it from the card, so the check then reports exactly that name.
    delete card.findChild<QLineEdit*>(QStringLiteral("txtImporto"));
    EXPECT_EQ(MissingCardControls(card, pair.sheet.controlNames()), QStringList{QStringLiteral("txtImporto")});
}

TEST_F(CardPrintDialogTest, PrintFillsThePageFromTheCardAsShownAndCloses) {
    // The padded texts show that the page reads the card as shown and trims each piece before
    // joining them with a single blank.
    card.set("txtCognome", QStringLiteral(" Rossi"));
    card.set("txtNome", QStringLiteral("Maria "));
    card.set("txtComune", QStringLiteral("Città di Castello"));
    card.set("txtProv", QStringLiteral(" PG "));
    // The clock is fixed so the footer's text is known: day/month/year with a four-digit year,
    // then hours:minutes:seconds.
    clock.current = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58));
    press("btnStampa");
    OpenCardPrintDialog(&card, CardDialogKind::Print, pair);

    EXPECT_TRUE(seen);
    // modalsRun lists the object names of dialogs run modally, so the print kind opened
    // frmStampaProva.
    EXPECT_EQ(dialogs.modalsRun, QStringList{QStringLiteral("frmStampaProva")});
    // The window title begins with a blank.
    EXPECT_EQ(caption, QStringLiteral(" Stampa scheda"));
    ASSERT_EQ(printing.jobs.size(), 1u);
    EXPECT_FALSE(printing.jobs[0].preview);
    const ReportPage& page = printing.jobs[0].doc.pages[0];
    EXPECT_EQ(page.text(QStringLiteral("txtPersona_A")), QStringLiteral("Rossi Maria"));
    // Copy B carries the same values as copy A, with the padded province trimmed.
    EXPECT_EQ(page.text(QStringLiteral("txtComune_B")), QStringLiteral("Città di Castello PG"));
    EXPECT_EQ(page.text(QStringLiteral("txtCalce")),
              QStringLiteral("Stampa eseguita in data 31/12/2024 alle ore 23:59:58"));
    // A print that succeeds shows no message.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CardPrintDialogTest, PreviewShowsThePageAndCloses) {
    card.set("txtNote", QStringLiteral("vista"));
    press("btnStampa");
    OpenCardPrintDialog(&card, CardDialogKind::Preview, pair);
    EXPECT_EQ(dialogs.modalsRun, QStringList{QStringLiteral("frmAnteprimaProva")});
    EXPECT_EQ(caption, QStringLiteral(" Anteprima di stampa"));
    ASSERT_EQ(printing.jobs.size(), 1u);
    // The preview flag tells this job apart from a print to paper.
    EXPECT_TRUE(printing.jobs[0].preview);
    EXPECT_EQ(printing.jobs[0].doc.pages[0].text(QStringLiteral("txtNote_A")), QStringLiteral("vista"));
}

TEST_F(CardPrintDialogTest, CancelPrintsNothingAndLeavesTheCardAlone) {
    card.set("txtCognome", QStringLiteral(" Rossi "));
    press("btnAnnulla");
    // btnAnnulla ends the dialog before any job is made, and reading the card does not rewrite its
    // padded text.
    OpenCardPrintDialog(&card, CardDialogKind::Print, pair);
    EXPECT_TRUE(printing.jobs.empty());
    EXPECT_EQ(card.findChild<QLineEdit*>(QStringLiteral("txtCognome"))->text(), QStringLiteral(" Rossi "));
}

TEST_F(CardPrintDialogTest, DialogTextsOfThePair) {
    // The dialogs are built directly with empty values to read the texts each kind sets, with no
    // modal run.
    CardPrintDialog print(CardDialogKind::Print, pair.sheet, {});
    CardPrintDialog preview(CardDialogKind::Preview, pair.sheet, {});
    EXPECT_EQ(print.lblTitolo->text(), QStringLiteral("Stampa scheda corrente"));
    EXPECT_EQ(preview.lblTitolo->text(), QStringLiteral("Anteprima di stampa"));
    QStringList printLines, previewLines;
    for (int i = 0; i < 7; ++i) {
        // arg with width 2 and fill 0 gives lblInfo01 to lblInfo07.
        const QString name = QStringLiteral("lblInfo%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        printLines << test::child<QLabel>(print, name.toLatin1().constData())->text();
        previewLines << test::child<QLabel>(preview, name.toLatin1().constData())->text();
    }
    EXPECT_EQ(printLines, (QStringList{"Questa operazione provvederà a", "stampare la scheda corrente su carta",
                                       "con i dati immessi dall'utente.", "Premere il pulsante Stampa per",
                                       "dare avvio alla stampa oppure", "premere Annulla per annullare",
                                       "l'operazione."}));
    EXPECT_EQ(previewLines, (QStringList{"Questa operazione consente di", "visualizzare in anteprima i dati che",
                                         "appariranno in stampa.", "Fare clic su Mostra anteprima",
                                         "per visualizzare il documento", "sullo schermo prima di eseguire",
                                         "la stampa su carta."}));
    EXPECT_EQ(print.btnStampa->text(), QStringLiteral("Stampa"));
    EXPECT_EQ(preview.btnStampa->text(), QStringLiteral("Mostra anteprima"));
    EXPECT_EQ(print.btnAnnulla->text(), QStringLiteral("Annulla"));
}

TEST_F(CardPrintDialogTest, APrinterFailureIsReportedAndTheDialogStillCloses) {
    // The fake now reports a failed print for the next job.
    printing.answer = PrintOutcome::Failed;
    CardPrintDialog dialog(CardDialogKind::Print, pair.sheet, {});
    dialog.btnStampa->click();
    EXPECT_EQ(dialogs.last(), (test::Message{MessageKind::Error, kPrintFailedMessage}));
    // After the failure is reported as an error, the dialog still ends accepted.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace qv
