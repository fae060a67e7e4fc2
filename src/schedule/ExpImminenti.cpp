/*
 * Builds the schedule's three deadline grids from one config. `GridKind` carries each grid's
 * names, export file and help title, and `deadlineGrid` joins these with the year file taken from
 * a date, the appointment columns plus a sort-key column, and a row filter. The imminent grid
 * filters with `ImminentFilter`. The day grid matches the date field exactly, and the month grid
 * matches the month field with ASCII case folded. Each `Open...` function builds its window as a
 * local and passes it to `OpenExportWindow`.
 */
#include "schedule/ExpImminenti.h"

#include "common/platform/Clock.h"
#include "common/platform/ProgramFiles.h"
#include "common/records/AppointmentRecord.h"
#include "common/records/YearlyFile.h"
#include "common/text/Dates.h"
#include "common/text/Months.h"
#include "common/text/Text.h"
#include "common/text/TextField.h"
#include "common/text/Win1252.h"
#include "common/ui/window/Guida.h"
#include "schedule/Imminenti.h"
#include "schedule/ScadenzarioHelp.h"
#include "schedule/ScheduleGrid.h"

namespace qv {

namespace {

// The per-grid texts. The `char` pointers are read with `fromLatin1`, so they must hold Latin-1
// literals that outlive the call.
struct GridKind {
    const char* objectName;
    const char* caption;
    const char* fileName;
    const char* sheetName;
    QString helpTitle;
};

// The three grids differ in their texts, the year they read and the records
// they take.
ExportWindowConfig deadlineGrid(const GridKind& kind, const QDate& yearOf, RecordFilter accepts) {
    ExportWindowConfig c;
    c.caption = QString::fromLatin1(kind.caption);
    c.objectName = QString::fromLatin1(kind.objectName);
    // The caption without its first character: " Scadenze del mese" becomes "Scadenze del mese".
    c.gridName = c.caption.mid(1);
    c.layout = &kAppointmentLayout;
    // The path is fixed from `yearOf`'s year when the window is made. A date in 2024 always reads
    // the 2024 schedule file, even if the calendar moves later.
    const QString path = YearlyFilePath(YearText(yearOf), YearlyRegister::Schedule);
    c.archivePath = [path] { return path; };
    c.columns = AppointmentColumns();
    // The appointment columns are followed by one extra sort-key column.
    c.columns.push_back(SortKeyColumn());
    c.fileName = QString::fromLatin1(kind.fileName);
    c.sheetName = QString::fromLatin1(kind.sheetName);
    c.help = DeadlineGridHelpTopic(kind.helpTitle);
    c.showHelp = showHelp;
    // The filter is moved in once, and each call of `rowFilter` returns a copy of it.
    c.rowFilter = [accepts = std::move(accepts)] { return accepts; };
    c.sortColumn = 20;
    return c;
}

// The trimmed field equals these bytes, with the letters A-Z folded when asked.
RecordFilter fieldIs(int field, const QString& text, bool foldCase) {
    const int offset = kAppointmentLayout.offset(field);
    const int width = kAppointmentLayout.width(field);
    // The wanted text is lowered before encoding. For example, `MonthName` giving "Marzo" is
    // lowered to "marzo", which also matches a stored "MARZO" or "marzo".
    return [offset, width, foldCase, wanted = EncodeWin1252(foldCase ? LowerAscii(text) : text)](const char* record) {
        const QByteArrayView stored = TextFieldBytes(record + offset, width);
        // Lengths must agree first, so the per-byte loop never reads past either side.
        if (stored.size() != wanted.size()) return false;
        for (qsizetype i = 0; i < stored.size(); ++i) {
            char c = stored[i];
            // Only the stored bytes A–Z are folded, so accented or other non-ASCII letters must
            // match byte for byte.
            if (foldCase && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
            if (c != wanted[i]) return false;
        }
        return true;
    };
}

void fixedDialog(ExportWindow& window) {
    // Replacing the flags leaves a title bar with no border buttons.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

}  // namespace

TfrmExpImminenti::TfrmExpImminenti(const QDate& today, QWidget* parent)
    : ExportWindow(deadlineGrid({"frmExpImminenti", " Scadenze imminenti", files::kUpcomingDeadlines,
                                 "Scadenze imminenti", kImminentGridHelpTitle},
                                today, ImminentFilter(today)),
                   parent) {
    fixedDialog(*this);
}

TfrmExpGiornaliere::TfrmExpGiornaliere(const QDate& day, QWidget* parent)
    : ExportWindow(deadlineGrid({"frmExpGiornaliere", " Scadenze del giorno", files::kDailyDeadlines,
                                 "Scadenze del giorno", kDeadlineGridHelpTitle},
                                day, fieldIs(appointment::Data, FormatDate(day), false)),
                   parent) {
    fixedDialog(*this);
}

TfrmExpMensili::TfrmExpMensili(const QDate& day, QWidget* parent)
    : ExportWindow(deadlineGrid({"frmExpMensili", " Scadenze del mese", files::kMonthlyDeadlines, "Scadenze del mese",
                                 kDeadlineGridHelpTitle},
                                day, fieldIs(appointment::Mese, MonthName(day.month()), true)),
                   parent) {
    fixedDialog(*this);
}

void OpenImminentDeadlines(QWidget* parent) {
    // Today is asked of `clock()` at the click, so the grid counts the current day even if the
    // window stayed open past midnight.
    TfrmExpImminenti window(clock().now().date(), parent);
    OpenExportWindow(window);
}

void OpenDayDeadlines(QWidget* parent, const QDate& day) {
    TfrmExpGiornaliere window(day, parent);
    OpenExportWindow(window);
}

void OpenMonthDeadlines(QWidget* parent, const QDate& day) {
    TfrmExpMensili window(day, parent);
    OpenExportWindow(window);
}

}  // namespace qv
