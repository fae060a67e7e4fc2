// The product export: the grid read from the archive, the column order (the
// description before the accessories, no threshold), the editable cells that
// reach the file only, and one export compared byte for byte.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include "common/reports/SpreadsheetGrid.h"
#include "products/ExpMagazzino.h"
#include "support/Fakes.h"
#include "support/UnreadableExport.h"
#include "support/Widgets.h"
#include "ProductFiles.h"

namespace qv {
namespace {

using namespace product;

// Literals are read as UTF-8, so accented texts compare correctly.
QString S(const char* s) { return QString::fromUtf8(s); }

// A missing file reads as empty, which the golden file's isEmpty check then catches.
QByteArray readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ExpMagazzinoTest : public test::SeamTest {
protected:
    // The two confirmations are answered yes and then no. The result is read from Magazzino.xls in
    // the program folder.
    QByteArray exportNow(TfrmExpMagazzino& window) {
        dialogs.confirmAnswers = {true, false};
        test::child<QAbstractButton>(window, "cmdEsporta")->click();
        return readAll(path(S("Magazzino.xls")));
    }
};

// The 24 grid columns give only 23 header cells, since one column is left out of the file.
TEST_F(ExpMagazzinoTest, AnEmptyArchiveExportsTheHeaderRowOnly) {
    TfrmExpMagazzino window;
    EXPECT_EQ(window.windowTitle(), S(" Esporta archivio prodotti e servizi in Microsoft Excel"));
    window.fill();
    EXPECT_EQ(window.grid().rowCount(), 0);
    EXPECT_EQ(window.grid().columnCount(), 24);
    const QByteArray bytes = exportNow(window);
    EXPECT_TRUE(bytes.contains("<x:Name>Magazzino</x:Name>"));
    EXPECT_EQ(bytes.count("<td"), 23);
}

TEST_F(ExpMagazzinoTest, AnUnreadableArchiveSaysSoAndExportsNothing) {
    test::ExpectUnreadableRegisterExportsNothing(dialogs, {"frmExpMagazzino", QString::fromLatin1(kProductFileName),
                                                           S("Magazzino.xls"), [] { OpenProductExport(nullptr); }});
}

// Three products, an accessory changed in the grid: the file has it, the
// archive does not; the whole file is the golden one, byte for byte.
TEST_F(ExpMagazzinoTest, ThreeProductsAndAnEditedCellMatchTheGoldenFile) {
    // The three records are a full product, a service with little data, and an all-empty record.
    test::writeProducts({
        {{Codice, S("PZ-001")}, {Tipologia, S("Pneumatico estivo")}, {Marca, S("Pirelli")},
         {Modello, S("P Zero 225/45 R17")}, {Accessori, S("Valvola")}, {Descrizione, S("Alte prestazioni")},
         {Fornitore, S("Gomme Italia S.r.l.")}, {Recapiti, S("051 123456")}, {Data, S("05/03/2024")},
         {Costo, S("61,50")}, {Valore, S("738,00")}, {Documento, S("Fattura n. 12")}, {Ordine, S("Telefono")},
         {Prezzo, S("98,40")}, {PercIva, S("22")}, {Prezzo_con_Iva, S("120,05")}, {Collocazione, S("Scaffale A")},
         {Giacenza, S("12")}, {Sottoscorta, S("4")}, {Consumo, S("225 mm")}, {Onde, S("12/2026")},
         {Note, S("qualità alta & \"garantita\"")}, {File01, S("/home/a.pdf")}, {Cartella, S("Cartella_1")}},
        {{Codice, S("SRV-01")}, {Tipologia, S("Servizio")}, {Giacenza, S("0")}, {Sottoscorta, S("0")}},
        {},
    });
    TfrmExpMagazzino window;
    window.fill();
    SpreadsheetGridModel& g = window.grid();
    ASSERT_EQ(g.rowCount(), 3);
    // Column 0 numbers rows from 1, even for the empty record.
    EXPECT_EQ(g.cell(2, 0), S("3"));
    EXPECT_EQ(g.headerData(5, Qt::Horizontal).toString(), S("Descrizione"));
    EXPECT_EQ(g.headerData(6, Qt::Horizontal).toString(), S("Accessori"));
    // The grid header says "di acquisto", while the file writes "Estremi documento acquisto" at
    // width 350.
    EXPECT_EQ(g.headerData(10, Qt::Horizontal).toString(), S("Estremi documento di acquisto"));
    EXPECT_EQ(g.cell(0, 5), S("Alte prestazioni"));
    EXPECT_EQ(g.cell(0, 12), S("12"));
    // Description is read-only, while the accessories cell and columns 19 to 22 can be edited.
    EXPECT_FALSE(g.flags(g.index(0, 5)) & Qt::ItemIsEditable);
    for (int editable : {6, 19, 20, 21, 22}) EXPECT_TRUE(g.flags(g.index(0, editable)) & Qt::ItemIsEditable) << editable;
    ASSERT_TRUE(g.setData(g.index(0, 6), S("Valvola e tappo")));

    // The archive bytes taken before the export must match afterwards, so the edited accessory
    // reaches the exported file only.
    const QByteArray before = test::productFileBytes();
    const QByteArray bytes = exportNow(window);
    EXPECT_EQ(test::productFileBytes(), before) << "the archive never changes";
    EXPECT_TRUE(bytes.contains("width=350>Estremi documento acquisto</td>"));
    // The Sottoscorta value 4 must not appear in any cell.
    EXPECT_FALSE(bytes.contains(">4<")) << "no threshold column";
    // The attached file path is not exported.
    EXPECT_FALSE(bytes.contains("a.pdf"));
    // The golden file is found through QV_TEST_DATA. If it is unset or the file is missing, the
    // read is empty and the assert stops the test.
    const QByteArray golden = readAll(qEnvironmentVariable("QV_TEST_DATA") + S("/excel/Magazzino.xls"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(bytes, golden);
}

TEST_F(ExpMagazzinoTest, HelpShowsTheExportsTopic) {
    QString shown;
    // The script records the help viewer's title and rejects it, so the modal call returns.
    dialogs.modalScripts.push_back([&shown](QDialog& viewer) {
        shown = test::child<QLabel>(viewer, "lblTitolo")->text();
        return int(QDialog::Rejected);
    });
    TfrmExpMagazzino window;
    test::child<QAbstractButton>(window, "cmdGuida")->click();
    EXPECT_EQ(shown, S("Esportazione archivio prodotti e servizi in Microsoft Excel."));
    // The topic behind the help has three paragraphs.
    EXPECT_EQ(ExpMagazzinoHelpTopic().paragraphs.size(), 3);
}

}  // namespace
}  // namespace qv
