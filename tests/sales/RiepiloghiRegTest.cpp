// The sales listings and export from the card's buttons, over a year that
// holds a sale of another year: what each window lists, its columns, the
// amounts as stored, and the spreadsheet each writes (the same columns in
// all four, only the file and sheet names differ).
#include <QLabel>

#include <gtest/gtest.h>

#include "SalesFiles.h"
#include "common/records/SaleRecord.h"
#include "sales/Registro.h"
#include "sales/RegistroGrid.h"
#include "support/Fakes.h"
#include "support/Listings.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

// Sets up one sales card on year 2024 for every test and checks the four windows its buttons open.
// The constructor writes three sales and opens the card. The open helper drives a listing through
// the shared dialogs fake: it may pick a day or month period and may export. The tests compare
// what each window showed against kHeaders and kWidths. The export window's spreadsheet is checked
// byte for byte against a reference file from the QV_TEST_DATA folder, and each listing's export
// is compared with it.
QString S(const char* s) { return QString::fromUtf8(s); }

class RiepiloghiRegTest : public SeamTest {
protected:
    RiepiloghiRegTest() {
        // The first sale fills every optional column, so the export and the reference file cover
        // each field; its "0,00" and the third sale's "12" check that amounts are shown as stored,
        // not reformatted.
        SaleFields first = sale("05/03/2024", "10:00", "A-1", "0,00");
        first[sale::Descrizione] = S("Cerchi in lega");
        first[sale::Consegna] = S("Corriere");
        first[sale::Pagamento] = S("Bonifico");
        first[sale::Zona] = S("Nord");
        first[sale::TelCel] = S("347 000111");
        first[sale::Email] = S("m@example.it");
        // Characters that are special in the export's HTML-style cells (it writes </td> tags), so
        // the byte comparison also covers how they are written.
        first[sale::Note] = S("a < b & c");
        first[sale::Operatore] = S("Neri");
        writeSales(
            {first, sale("05/03/2023", "10:00", "Anno prima", "1,00"), sale("05/03/2024", "16:30", "B-2", "12")});
        card.openYear(S("2024"));
        card.openedFromMenu();
    }
    // choose, when given, picks the period in the listing window; exportIt also has that window
    // write its spreadsheet.
    ListingSeen open(const char* button, const char* window, std::function<void(ListingWindow&)> choose = {},
                     bool exportIt = false) {
        return OpenListingFrom(dialogs, card, button, window, choose, exportIt);
    }
    TfrmRegistro card;
};

// Seventeen headers, matched one to one by the seventeen widths below; all four windows must show
// exactly these.
const QStringList kHeaders = {"N.",
                              "Data vendita",
                              "Ora vendita",
                              "Codice articolo",
                              "Tipologia",
                              "Descrizione",
                              "Importo in euro",
                              "Modalità di consegna",
                              "Modalità di pagamento",
                              "Cognome e nome cliente",
                              "Codice fiscale",
                              "Zona di appartenenza",
                              "Recapito preferenziale",
                              "Tel. cellulare",
                              "Indirizzo e-mail",
                              "Note",
                              "Operatore / Agente"};
const QList<int> kWidths = {60, 150, 150, 180, 250, 300, 150, 250, 250, 250, 180, 250, 220, 220, 250, 300, 250};

TEST_F(RiepiloghiRegTest, EachWindowListsItsPeriodOfTheCardsYear) {
    const ListingSeen day =
        open("cmdRiepGiornaliero", "frmRiepGiornalieroReg", [](ListingWindow& w) { PickListingPeriod(w, 5, 3); });
    EXPECT_EQ(day.year, S("2024"));
    EXPECT_EQ(day.column(3), (QStringList{"A-1", "B-2"}));
    EXPECT_EQ(day.column(6), (QStringList{"0,00", "12"})) << "amounts show as stored";
    EXPECT_TRUE(
        open("cmdRiepGiornaliero", "frmRiepGiornalieroReg", [](ListingWindow& w) { PickListingPeriod(w, 6, 3); })
            .column(3)
            .isEmpty());
    const ListingSeen march =
        open("cmdRiepMensile", "frmRiepMensileReg", [](ListingWindow& w) { PickListingPeriod(w, 1, 3); });
    EXPECT_EQ(march.year, S("2024"));
    EXPECT_EQ(march.column(3), (QStringList{"A-1", "B-2"}));
    EXPECT_TRUE(open("cmdRiepMensile", "frmRiepMensileReg", [](ListingWindow& w) { PickListingPeriod(w, 1, 4); })
                    .column(3)
                    .isEmpty());
    const ListingSeen year = open("cmdRiepAnnuale", "frmRiepAnnualeReg");
    EXPECT_EQ(year.column(3), (QStringList{"A-1", "B-2"})) << "not the sale of 2023 in the same file";
    // Column 0 numbers the listed rows from 1.
    EXPECT_EQ(year.column(0), (QStringList{"1", "2"}));
    const ListingSeen all = open("cmdEsporta", "frmExpRegistro");
    EXPECT_EQ(all.column(3), year.column(3));
    for (const ListingSeen* s : {&day, &march, &year, &all}) {
        EXPECT_EQ(s->headers, kHeaders);
        EXPECT_EQ(s->widths, kWidths);
    }
}

// The export window's spreadsheet, byte for byte; each listing's differs only
// in its sheet's name.
TEST_F(RiepiloghiRegTest, TheFourExportsWriteTheSameColumns) {
    // The export window's file is the reference the three listings' exports are compared against
    // below.
    open("cmdEsporta", "frmExpRegistro", {}, true);
    const QByteArray exported = fileBytes(S("Registro_Vendite.xls"));
    QFile goldenFile(qEnvironmentVariable("QV_TEST_DATA") + S("/excel/Registro_Vendite.xls"));
    ASSERT_TRUE(goldenFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported, goldenFile.readAll());
    // The spreadsheet's labels and widths differ from the grid's ("Operatore / Agente", width
    // 150), so these checks tell the export's columns apart from the window's.
    EXPECT_TRUE(exported.contains(">Operatore o agente</td>"));
    EXPECT_TRUE(exported.contains("width=200>Importo in euro</td>"));

    struct Listing {
        const char* button;
        const char* window;
        const char* file;
        const char* sheet;
        int day;
        int month;
    };
    const Listing listings[] = {
        {"cmdRiepGiornaliero", "frmRiepGiornalieroReg", "Vendite_Giornaliere.xls", "Vendite Giornaliere", 5, 3},
        {"cmdRiepMensile", "frmRiepMensileReg", "Vendite_Mensili.xls", "Vendite Mensili", 1, 3},
        {"cmdRiepAnnuale", "frmRiepAnnualeReg", "Vendite_Annuali.xls", "Vendite Annuali", 0, 0},
    };
    for (const Listing& l : listings) {
        SCOPED_TRACE(l.window);
        open(
            l.button, l.window,
            [&l](ListingWindow& w) {
                // The annual listing has month 0, so no period is picked and the whole year is
                // exported.
                if (l.month) PickListingPeriod(w, l.day, l.month);
            },
            true);
        QByteArray written = fileBytes(S(l.file));
        ASSERT_FALSE(written.isEmpty());
        // Only the sheet name should differ; once it is replaced, every byte must match the export
        // window's file.
        written.replace(l.sheet, "Registro Vendite");
        EXPECT_EQ(written, exported);
    }
}

TEST_F(RiepiloghiRegTest, NoListingOfAnUnreadableYearExports) {
    // The shared check is given the year's file name and a factory that opens each kind of sale
    // listing on this card.
    ExpectNoListingOfAnUnreadableYearExports(dialogs, card, S("2024.ven"),
                                             [this](RegisterListingKind kind) { return SaleListing(card, kind); });
}

TEST_F(RiepiloghiRegTest, TheListingsAndTheExportHaveTheirHelp) {
    EXPECT_EQ(SaleListingsHelpTopic().paragraphs.size(), 3);
    EXPECT_EQ(ExpRegistroHelpTopic().paragraphs.size(), 3);
    // The guide is expected while the export window is still open, so modalsRun records the two
    // windows in that order.
    expectDialog(dialogs, S("frmExpRegistro"), [&](QDialog& d) {
        expectDialog(dialogs, S("frmGuida"), [](QDialog& viewer) {
            EXPECT_EQ(child<QLabel>(viewer, "lblTitolo")->text(),
                      S("Esportazione Registro vendite in Microsoft Excel."));
        });
        click(d, "cmdGuida");
    });
    click(card, "cmdEsporta");
    EXPECT_EQ(dialogs.modalsRun, (QStringList{"frmExpRegistro", "frmGuida"}));
}

}  // namespace
}  // namespace qv::test
