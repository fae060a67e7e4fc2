// The customer export: the grid read from the archive and the file written
// from it.
#include <QFile>

#include <gtest/gtest.h>

#include "CustomerFiles.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/ui/lists/ExcelExport.h"
#include "customers/ExpClienti.h"
#include "support/Fakes.h"
#include "support/UnreadableExport.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace customer;

// Uses SeamTest's fake dialogs and its path() folder for the archive and the export file.
class ExpClientiTest : public test::SeamTest {};

// Filling with no archive gives no rows but all 26 columns, and creates Clienti.pro.
TEST_F(ExpClientiTest, MissingArchiveGivesAnEmptyGridAndIsCreated) {
    TfrmExpClienti window;
    window.fill();
    EXPECT_EQ(window.grid().rowCount(), 0);
    EXPECT_EQ(window.grid().columnCount(), 26);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Clienti.pro"))));
}

// The shared check is given the window name, the archive, the export file and a way to open the
// export.
TEST_F(ExpClientiTest, AnUnreadableArchiveSaysSoAndExportsNothing) {
    test::ExpectUnreadableRegisterExportsNothing(dialogs, {"frmExpClienti", QString::fromLatin1(kCustomerFileName),
                                                           QStringLiteral("Clienti.xls"),
                                                           [] { OpenCustomerExport(nullptr); }});
}

TEST_F(ExpClientiTest, GridRowsFollowTheFileWithTownsAndProvinces) {
    // The first record has a town of birth with no province, a residence with one, and a note with
    // characters that are special in markup.
    test::writeCustomers({
        {{Cliente, QStringLiteral("Rossi Mario")}, {ComuneNasc, QStringLiteral("Roma")}, {ComuneRes, QStringLiteral("Forlì")},
         {ProvRes, QStringLiteral("FC")}, {Sesso, QStringLiteral("M")}, {Note, QStringLiteral("a < b & c")}},
        {{Cliente, QStringLiteral("Bianchi Anna")}, {Iban, QStringLiteral("IT60X0542811101000000123456")}},
    });
    TfrmExpClienti window;
    window.fill();
    const SpreadsheetGridModel& g = window.grid();
    ASSERT_EQ(g.rowCount(), 2);
    // Column 0 holds the 1-based position of the record in the file.
    EXPECT_EQ(g.cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(g.cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(g.cell(0, 1), QStringLiteral("Rossi Mario"));
    // Town and province are joined by a blank, so an empty province leaves a trailing blank in the
    // grid.
    EXPECT_EQ(g.cell(0, 3), QStringLiteral("Roma "));  // town, a blank, no province
    EXPECT_EQ(g.cell(0, 6), QStringLiteral("Forlì FC"));
    EXPECT_EQ(g.cell(1, 17), QStringLiteral("IT60X0542811101000000123456"));
    EXPECT_EQ(g.cell(0, 25), QStringLiteral("a < b & c"));
    EXPECT_EQ(g.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Comune / Stato estero di nascita"));

    // Queued answers for the export's confirmation boxes, taken in order.
    dialogs.confirmAnswers = {true, false};
    ExportGridToExcel(nullptr, CustomerExportSpec(), g);
    QFile f(path(QStringLiteral("Clienti.xls")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("<x:Name>Riepilogo Clienti</x:Name>"));
    EXPECT_TRUE(bytes.contains("width=250>Comune di nascita</td>"));
    EXPECT_TRUE(bytes.contains("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">Roma</td>"));  // trimmed on export
    // The file is checked for ì as the single byte 0xEC, so "Forlì FC" is looked for as
    // single-byte text.
    EXPECT_TRUE(bytes.contains("Forl\xEC FC"));
    EXPECT_TRUE(bytes.contains("a &lt; b &amp; c"));
    // Neither the sex column nor the row-number column of the grid reaches the file.
    EXPECT_FALSE(bytes.contains(">M<"));  // sex is not exported
    EXPECT_FALSE(bytes.contains("left;\">1</td>"));  // nor the row number
    EXPECT_EQ(bytes.count("<td"), 25 * 3);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The help viewer runs as a modal dialog; the script notes its title and closes it.
TEST_F(ExpClientiTest, HelpButtonShowsTheWindowsTopicInTheViewer) {
    QString shown;
    dialogs.modalScripts.push_back([&shown](QDialog& viewer) {
        shown = test::child<QLabel>(viewer, "lblTitolo")->text();
        return int(QDialog::Rejected);
    });
    TfrmExpClienti window;
    test::child<QAbstractButton>(window, "cmdGuida")->click();
    EXPECT_EQ(shown, QStringLiteral("Esportazione archivio clienti in Microsoft Excel."));
    EXPECT_EQ(ExpClientiHelpTopic().paragraphs.size(), 3);
}

}  // namespace
}  // namespace qv
