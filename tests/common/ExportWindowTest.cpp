// The export window as a configuration: a column table with sheet titles and
// widths where they differ, a row filter, a sorted grid whose rows keep their
// numbers, and cells editable on screen that reach the export only.
#include <QFile>
#include <QTableView>

#include <gtest/gtest.h>

#include "common/records/ArchiveError.h"
#include "common/records/CustomerRecord.h"
#include "common/records/RecordFile.h"
#include "common/reports/SpreadsheetGrid.h"
#include "common/text/TextField.h"
#include "common/ui/lists/ExcelExport.h"
#include "common/ui/lists/ExportWindow.h"
#include "customers/CustomerFiles.h"
#include "support/Fakes.h"
#include "support/HangGuard.h"
#include "support/NoThreads.h"
#include "support/Widgets.h"

namespace qv {
namespace {

using namespace customer;

// Builds the configuration shared by every test. The grid's column 0 holds row numbers, so
// Cliente, Comune / Stato and Note are grid columns 1, 2 and 3. The second column gives the sheet
// its own title and width. The third leaves both empty or zero, so the grid's are used, and it is
// the one column marked editable.
ExportWindowConfig listing() {
    const RecordLayout& l = kCustomerLayout;
    ExportWindowConfig c;
    c.caption = QStringLiteral(" Prova");
    c.objectName = QStringLiteral("frmProva");
    c.layout = &l;
    c.archivePath = InProgramFolder(QString::fromLatin1(kCustomerFileName));
    c.columns = {
        {QStringLiteral("Cliente"), 250, FieldCell(l, Cliente)},
        {QStringLiteral("Comune / Stato"), 250, FieldsCell(l, {ComuneRes, ProvRes}), QStringLiteral("Comune"), 300},
        {QStringLiteral("Note"), 300, FieldCell(l, Note), {}, 0, true},
    };
    c.fileName = QStringLiteral("Prova.xls");
    c.sheetName = QStringLiteral("Prova");
    // Only the customers to recontact, sorted by name.
    c.rowFilter = [] {
        return [](const char* record) {
            return LoadFlagField(record + kCustomerLayout.offset(Ricontatta), kCustomerLayout.width(Ricontatta));
        };
    };
    // Column 0 is the row number, so 1 sorts by name. The second test sets 0 to keep the archive's
    // order.
    c.sortColumn = 1;
    return c;
}

class ExportWindowTest : public test::SeamTest {};

TEST_F(ExportWindowTest, FilteredSortedEditableGridIsExportedAsShown) {
    test::writeCustomers({
        {{Cliente, QStringLiteral("Verdi")}, {Ricontatta, QStringLiteral("Sì")}, {ComuneRes, QStringLiteral("Forlì")}},
        {{Cliente, QStringLiteral("Neri")}},
        {{Cliente, QStringLiteral("bianchi")}, {Ricontatta, QStringLiteral("Sì")}, {ProvRes, QStringLiteral("FC")}},
        {{Cliente, QStringLiteral("Rossi")}, {Ricontatta, QStringLiteral("Sì")}, {Note, QStringLiteral("nota")}},
    });
    ExportWindow window(listing());
    EXPECT_EQ(window.objectName(), QStringLiteral("frmProva"));
    // fill counts the records read, not the rows kept. Four are read, and Neri is dropped by the
    // filter.
    EXPECT_EQ(window.fill(), 4) << "the records in the archive";
    SpreadsheetGridModel& g = window.grid();
    ASSERT_EQ(g.rowCount(), 3);
    const QStringList names = {g.cell(0, 1), g.cell(1, 1), g.cell(2, 1)};
    EXPECT_EQ(names, (QStringList{QStringLiteral("bianchi"), QStringLiteral("Rossi"), QStringLiteral("Verdi")}));
    // Numbers follow file order among the kept rows (Verdi 1, bianchi 2, Rossi 3), so sorting by
    // name gives 2, 3, 1. The order bianchi, Rossi, Verdi also shows that the sort ignores case.
    EXPECT_EQ((QStringList{g.cell(0, 0), g.cell(1, 0), g.cell(2, 0)}),
              (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}))
        << "each row keeps the number it got in file order";
    // The joined fields are separated by a blank even when one is empty: an empty town with FC
    // gives " FC", and Forlì with no province gives "Forlì ".
    EXPECT_EQ(g.cell(0, 2), QStringLiteral(" FC"));
    EXPECT_EQ(g.cell(2, 2), QStringLiteral("Forlì "));

    // Only the editable column takes a change, and only the export sees it.
    EXPECT_FALSE(g.setData(g.index(1, 1), QStringLiteral("altro")));
    EXPECT_TRUE(g.setData(g.index(1, 3), QStringLiteral("nota cambiata & <b>")));
    EXPECT_EQ(g.cell(1, 3), QStringLiteral("nota cambiata & <b>"));

    // Answers the two confirmations the export asks, in order. The test then checks that exactly
    // two were asked.
    dialogs.confirmAnswers = {true, false};
    window.cmdEsportaClick();
    QFile f(path(QStringLiteral("Prova.xls")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("width=250>Cliente</td>"));
    EXPECT_TRUE(bytes.contains("width=300>Comune</td>")) << "the sheet's own title and width";
    EXPECT_TRUE(bytes.contains("width=300>Note</td>")) << "the grid's when the sheet has none";
    EXPECT_LT(bytes.indexOf(">bianchi<"), bytes.indexOf(">Rossi<"));
    // Edited text is escaped for the sheet's markup.
    EXPECT_TRUE(bytes.contains(">nota cambiata &amp; &lt;b&gt;</td>"));
    EXPECT_TRUE(bytes.contains(">Forl\xEC</td>")) << "trimmed on export";
    EXPECT_EQ(dialogs.confirmations.size(), 2);

    RecordFile file = RecordFile::OpenOrCreate(QString::fromLatin1(kCustomerFileName), kCustomerLayout);
    RecordBuffer r(kCustomerLayout);
    // Index 3 is Rossi, the fourth record written, whose note was edited in grid row 1.
    file.read(3, r);
    EXPECT_EQ(r.text(Note), QStringLiteral("nota")) << "the archive is never written";
}

TEST_F(ExportWindowTest, ArchiveOrderWithoutFilterAndAnEmptyArchive) {
    ExportWindowConfig c = listing();
    c.rowFilter = nullptr;
    c.sortColumn = 0;
    // With no archive yet, fill reads nothing, yet the archive file exists afterwards.
    ExportWindow empty(c);
    EXPECT_EQ(empty.fill(), 0);
    EXPECT_EQ(empty.grid().rowCount(), 0);
    EXPECT_TRUE(QFile::exists(path(QString::fromLatin1(kCustomerFileName))));

    test::writeCustomers({{{Cliente, QStringLiteral("Zeta")}}, {{Cliente, QStringLiteral("Alfa")}}});
    ExportWindow window(c);
    EXPECT_EQ(window.fill(), 2);
    EXPECT_EQ(window.grid().cell(0, 1), QStringLiteral("Zeta"));
    // Without a filter or sort, the second record keeps number 2.
    EXPECT_EQ(window.grid().cell(1, 0), QStringLiteral("2"));
    EXPECT_TRUE(window.findChild<QTableView*>()->editTriggers() & QAbstractItemView::DoubleClicked)
        << "a grid with an editable column can be typed in";
}

// Opened from a card, the window is on screen before its archive is read, and
// runs modally with the grid filled.
TEST_F(ExportWindowTest, TheWindowAppearsBeforeItFills) {
    test::writeCustomers({{{Cliente, QStringLiteral("Rossi")}, {Ricontatta, QStringLiteral("Sì")}}});
    ExportWindowConfig c = listing();
    bool shownWhenRead = false;
    ExportWindow* opened = nullptr;
    // The archive path is given as a callable, so the test can record whether the window was
    // visible at the moment its archive is located.
    c.archivePath = [&] {
        shownWhenRead = opened && opened->isVisible();
        return path(QString::fromLatin1(kCustomerFileName));
    };
    ExportWindow window(c);
    // Set only after construction, so a read during construction would record false.
    opened = &window;
    int rowsWhenRun = -1;
    // Stands in for the modal run: it records the rows at that moment and rejects, so the call
    // returns.
    dialogs.modalScripts.push_back([&](QDialog& d) {
        rowsWhenRun = static_cast<ExportWindow&>(d).grid().rowCount();
        return int(QDialog::Rejected);
    });
    OpenExportWindow(window);
    EXPECT_TRUE(shownWhenRead);
    EXPECT_EQ(rowsWhenRun, 1);
    EXPECT_EQ(dialogs.modalsRun, QStringList{QStringLiteral("frmProva")});
}

// With no thread to be had, neither a fill nor an export begins: each says
// it failed, and the earlier spreadsheet stays as it was.
TEST_F(ExportWindowTest, WithNoThreadNothingIsReadOrWrittenAndEachSaysSo) {
    test::writeCustomers({{{Cliente, QStringLiteral("Rossi")}, {Ricontatta, QStringLiteral("Sì")}}});
    const QByteArray earlier = "foglio precedente";
    QFile sheet(path(QStringLiteral("Prova.xls")));
    // Contents the failed export must leave untouched.
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly) && sheet.write(earlier) == earlier.size());
    sheet.close();
    // Guards the scope against a fill or export that waits forever.
    test::HangGuard guard("a fill or an export with no thread");
    ExportWindow window(listing());
    // With threads available, the one record is read.
    ASSERT_EQ(window.fill(), 1);
    {
        const test::NoThreads none;
        // One yes lets the export go past its confirmation to the point where it needs a thread.
        dialogs.confirmAnswers = {true};
        window.cmdEsportaClick();
        EXPECT_EQ(window.fill(), -1);
    }
    // Each failure shows its own plain message, in call order: export first, then archive access.
    EXPECT_EQ(dialogs.messages, (std::vector<test::Message>{{MessageKind::Plain, kExportFailedMessage},
                                                            {MessageKind::Plain, kArchiveAccessMessage}}));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    EXPECT_EQ(sheet.readAll(), earlier);
}

}  // namespace
}  // namespace qv
