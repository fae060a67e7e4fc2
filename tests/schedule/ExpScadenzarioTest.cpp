// The export of a whole schedule year: every record in file order, numbered
// from 1, nineteen columns after "N.", and its spreadsheet file.
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include "common/reports/SpreadsheetGrid.h"
#include "schedule/ExpScadenzario.h"
#include "support/Fakes.h"
#include "support/Widgets.h"
#include "ScheduleFiles.h"

namespace qv::test {
namespace {

using namespace appointment;

// Converts UTF-8 literals so that accented texts such as "Modalità" compare equal to what the
// window returns.
QString S(const char* s) { return QString::fromUtf8(s); }

// The fixture adds nothing to SeamTest, which supplies writeAppointments, path, fileBytes and the
// scripted dialogs these tests use.
class ExpScadenzarioTest : public SeamTest {};

TEST_F(ExpScadenzarioTest, EveryRecordInFileOrderWhateverItsDate) {
    // The records are written out of date order. The causes expected in column 13 ("ultima",
    // "prima", "di mezzo") show that the grid follows file order and does not sort by date.
    writeAppointments("2024", {deadline(S("20/12/2024"), S("10:00"), S("1"), S("ultima")),
                               deadline(S("01/01/2024"), S("08:00"), S("1"), S("prima")),
                               deadline(S("15/06/2024"), S("09:00"), S("1"), S("di mezzo"))});
    TfrmExpScadenzario w(path(S("2024.sca")));
    // fill reports how many records it loaded, one row each.
    EXPECT_EQ(w.fill(), 3);
    const SpreadsheetGridModel& g = w.grid();
    ASSERT_EQ(g.rowCount(), 3);
    // The 20 columns are the "N." counter in column 0 plus the nineteen record columns.
    ASSERT_EQ(g.columnCount(), 20);
    EXPECT_EQ((QStringList{g.cell(0, 0), g.cell(1, 0), g.cell(2, 0)}), (QStringList{"1", "2", "3"}));
    EXPECT_EQ((QStringList{g.cell(0, 13), g.cell(1, 13), g.cell(2, 13)}), (QStringList{"ultima", "prima", "di mezzo"}));
    EXPECT_EQ(g.headerData(14, Qt::Horizontal).toString(), S("Modalità di pagamento"));
    EXPECT_EQ(w.windowTitle(), S(" Esporta archivio Scadenzario e appuntamenti"));

    // The first confirmation the export asks for is accepted and the second is declined.
    dialogs.confirmAnswers = {true, false};
    w.cmdEsportaClick();
    const QByteArray bytes = fileBytes(S("Scadenzario_e_Appuntamenti.xls"));
    EXPECT_TRUE(bytes.contains("<x:Name>Scadenzario e Appuntamenti</x:Name>"));
    EXPECT_TRUE(bytes.contains("width=200>Codice fiscale</td>"));
    EXPECT_TRUE(bytes.contains("width=300>Note</td>"));
    EXPECT_FALSE(bytes.contains("Codice univoco"));
    // 19 × 4 = 76 cells, that is, a header row and three records of nineteen cells each. The "N."
    // counter therefore does not reach the file.
    EXPECT_EQ(bytes.count("<td"), 19 * 4);
}

TEST_F(ExpScadenzarioTest, AnEmptyYearAndTheHelp) {
    TfrmExpScadenzario w(path(S("2030.sca")));
    // A year with no file loads zero rows, yet its file exists afterwards, so opening the year
    // creates it.
    EXPECT_EQ(w.fill(), 0);
    EXPECT_EQ(w.grid().rowCount(), 0);
    EXPECT_TRUE(QFile::exists(path(S("2030.sca"))));
    // Runs when the help viewer opens: it checks the title and rejects, so the click returns.
    dialogs.modalScripts.push_back([](QDialog& viewer) {
        EXPECT_EQ(child<QLabel>(viewer, "lblTitolo")->text(),
                  S("Esportazione Scadenzario e appuntamenti in Microsoft Excel."));
        return int(QDialog::Rejected);
    });
    child<QAbstractButton>(w, "cmdGuida")->click();
    EXPECT_EQ(w.config().help.paragraphs.size(), 3);
}

}  // namespace
}  // namespace qv::test
