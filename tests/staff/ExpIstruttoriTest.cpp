// The staff export: the grid read from the archive (towns without their
// provinces, no contract fields) and the spreadsheet written from it,
// compared whole with a kept copy.
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include "StaffFiles.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/ui/lists/ExcelExport.h"
#include "staff/ExpIstruttori.h"
#include "support/Fakes.h"
#include "support/UnreadableExport.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace staff;

QString S(const char* s) { return QString::fromUtf8(s); }

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A missing file yields a marker text rather than an error, so the comparison fails with a
    // message naming the path.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing ") + path.toUtf8() + ">";
}

class ExpIstruttoriTest : public test::SeamTest {};

TEST_F(ExpIstruttoriTest, AMissingArchiveGivesAnEmptyGridAndAHeaderOnlySheet) {
    // No archive exists yet: filling creates the file empty and still builds all 26 columns.
    TfrmExpIstruttori window;
    window.fill();
    EXPECT_EQ(window.windowTitle(), S(" Esporta archivio operatori e agenti in Microsoft Excel"));
    EXPECT_EQ(window.grid().rowCount(), 0);
    EXPECT_EQ(window.grid().columnCount(), 26);
    EXPECT_TRUE(QFile::exists(path(QString::fromLatin1(kStaffFileName))));
    EXPECT_EQ(test::child<QLabel>(window, "panInfo")->text(), S("Esportazione archivio in Microsoft Excel."));

    // Answers are consumed in order: yes to the export question, no to opening the finished file,
    // so the desktop is never called.
    dialogs.confirmAnswers = {true, false};
    window.cmdEsportaClick();
    const QByteArray bytes = readAll(path(S("Personale_Interno.xls")));
    EXPECT_TRUE(bytes.contains("<x:Name>Personale Interno</x:Name>"));
    // A single table row: the header row alone.
    EXPECT_EQ(bytes.count("<tr>"), 1);
    EXPECT_EQ(bytes.count("font-weight: bold;"), 25);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(ExpIstruttoriTest, AnUnreadableArchiveSaysSoAndExportsNothing) {
    // The shared helper opens the window by name, plants an unreadable archive, and checks the
    // message and that no sheet is written.
    test::ExpectUnreadableRegisterExportsNothing(dialogs, {"frmExpIstruttori", QString::fromLatin1(kStaffFileName),
                                                           S("Personale_Interno.xls"),
                                                           [] { OpenStaffExport(nullptr); }});
}

// Two cards, one with markup characters, accents and provinces: the grid as
// the table says, and the file byte for byte.
TEST_F(ExpIstruttoriTest, TheGridAndTheGoldenSpreadsheet) {
    // The first card fills every field, including markup characters and accents; the second has
    // only surname and residence.
    test::writeStaff({
        {{Cognome, S("Rossi")}, {Nome, S("Mario")}, {CodFisc, S("RSSMRA80A01D704X")}, {Sesso, S("M")},
         {DataNasc, S("01/01/1980")}, {ComuneNasc, S("Forlì")}, {ProvNasc, S("FC")}, {Iva, S("01234567890")},
         {Indirizzo, S("Via Roma 12")}, {Cap, S("47121")}, {ComuneRes, S("Cesena")}, {ProvRes, S("FC")},
         {Stato, S("Coniugato")}, {Familiari, S("Lunedì-venerdì 9-13")}, {Recapito, S("333 1234567")},
         {TelCasa, S("0543 123456")}, {TelCel, S("333 1234567")}, {TelUff, S("0543 654321")}, {Fax, S("0543 1")},
         {Email, S("mario.rossi@example.it")}, {Qualifiche, S("Agente di commercio")}, {Professione, S("Laurea")},
         {Iban, S("IT60X0542811101000000123456")}, {Intestatario, S("Mario Rossi")}, {Banca, S("Banca di Forlì")},
         {Carta, S("4111111111111111")}, {ScadeCarta, S("12/28")}, {Prodotti, S("Auto, telefono")},
         {Pagamento, S("Bonifico mensile")}, {Note, S("Preferisce <mattina> & \"pomeriggio\"")},
         {TipoDoc, S("Carta d'identità")}, {NumDoc, S("CA1234567")}, {EnteRil, S("Comune di Forlì")},
         {DataRil, S("01/02/2020")}, {DataSca, S("01/02/2030")}, {Codice, S("Agente di zona")},
         {Categoria, S("Commercio")}, {Zona, S("3° livello")}, {Acquisto, S("Tempo determinato")},
         {Decorrenza, S("01/01/2025")}, {Scadenza, S("20/12/2026")}, {Preavviso, S("15")},
         {Totale, S("24000,00")}, {Frazionamento, S("Mensile")}, {Rata, S("2000,00")}},
        {{Cognome, S("Bianchi")}, {ComuneRes, S("Ravenna")}, {ProvRes, S("RA")}},
    });
    TfrmExpIstruttori window;
    window.fill();
    const SpreadsheetGridModel& g = window.grid();
    ASSERT_EQ(g.rowCount(), 2);
    // Column 0 is a running number starting at 1.
    EXPECT_EQ(g.cell(0, 0), S("1"));
    EXPECT_EQ(g.cell(0, 1), S("Rossi Mario"));
    EXPECT_EQ(g.cell(1, 1), S("Bianchi "));  // surname, a blank, no name
    EXPECT_EQ(g.cell(0, 4), S("Forlì"));    // the town without its province
    EXPECT_EQ(g.cell(1, 7), S("Ravenna"));
    // The grid keeps markup characters as typed; the golden file comparison below covers how they
    // are written.
    EXPECT_EQ(g.cell(0, 25), S("Preferisce <mattina> & \"pomeriggio\""));
    EXPECT_EQ(g.headerData(4, Qt::Horizontal).toString(), S("Comune / Stato estero di nascita"));

    // Both answers are yes, so the finished file is opened through the desktop by its full path.
    dialogs.confirmAnswers = {true, true};
    window.cmdEsportaClick();
    EXPECT_EQ(dialogs.confirmations, (QStringList{kExportQuestion, kExportDoneQuestion}));
    EXPECT_EQ(desktop.opened, QStringList{path(S("Personale_Interno.xls"))});
    // The kept copy under QV_TEST_DATA is compared byte for byte with the written sheet.
    EXPECT_EQ(readAll(path(S("Personale_Interno.xls"))),
              readAll(qEnvironmentVariable("QV_TEST_DATA") + S("/staff/Personale_Interno.xls")));
}

TEST_F(ExpIstruttoriTest, HelpTopic) {
    // The help title is shared with the export's configuration, and the topic has three
    // paragraphs.
    const HelpTopic& topic = ExpIstruttoriHelpTopic();
    EXPECT_EQ(topic.title, S("Esportazione archivio operatori e agenti in Microsoft Excel."));
    EXPECT_EQ(topic.paragraphs.size(), 3);
    EXPECT_EQ(StaffExportConfig().help.title, topic.title);
}

}  // namespace
}  // namespace qv
