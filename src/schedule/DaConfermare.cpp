/*
 * Builds the schedule's three flag lists as one `ListWindow` design. They differ only in their
 * title and in which flag field must hold which text. `flagIs` turns a field and a flag into a
 * byte-exact filter on the stored record, and `scheduleList` wraps that filter with the shared
 * list line, print title and file order. It also adds a hand-back that always targets the schedule
 * card. Each `Open...` function builds its window as a local, fills and runs it through
 * `ExecAfterFill`, and the window is destroyed when the function returns.
 */
#include "schedule/DaConfermare.h"

#include "common/records/AppointmentRecord.h"
#include "common/search/RegisterLines.h"
#include "common/text/TextField.h"
#include "common/text/Win1252.h"
#include "common/ui/card/Picks.h"
#include "common/ui/window/BackgroundFill.h"
#include "common/ui/window/Markers.h"

namespace qv {

namespace {

// The records whose trimmed flag is exactly this text; an empty or foreign
// flag is in none of the lists.
RecordFilter flagIs(int field, const QString& flag) {
    // Offset and width are looked up once when the filter is made, not for every record scanned.
    const int offset = kAppointmentLayout.offset(field);
    const int width = kAppointmentLayout.width(field);
    // The flag is encoded once and captured by value. The test is a plain, case-sensitive byte
    // comparison, so "si" would not match "SI".
    return [offset, width, bytes = EncodeWin1252(flag)](const char* record) {
        return TextFieldBytes(record + offset, width) == QByteArrayView(bytes);
    };
}

ListWindowConfig scheduleList(const QString& fileName, const QString& title, RecordFilter accepts) {
    ListWindowConfig c;
    // The caption takes a leading space before the title; the title itself is used unchanged for
    // printing and as the list's name.
    c.caption = QLatin1Char(' ') + title;
    c.fileName = fileName;
    c.layout = &kAppointmentLayout;
    c.accepts = std::move(accepts);
    c.buildLine = AppointmentListLine();
    // Any marker is ignored here: every pick from these lists goes to the schedule card's target.
    c.handBack = [](const RecordBuffer& record, qint64 number) {
        SchedulePickTargets::handBack(Marker::ScadenzarioCard, RecordPick{record, number});
    };
    c.printTitle = title;
    c.listName = title;
    c.look.order = LineOrder::FileOrder;
    // A file that cannot be read to its end says so; the lines read stay.
    c.failureBox = MessageKind::Plain;
    return c;
}

// Fixed-size dialogs with a title bar and no border icons.
void fixedDialog(ListWindow& window, const char* name) {
    window.setObjectName(QString::fromLatin1(name));
    // Setting the flags replaces them all. With `CustomizeWindowHint` and only `WindowTitleHint`,
    // the title bar shows no minimise, maximise or close buttons.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

template <typename List>
void openList(QWidget* parent, const QString& fileName) {
    List list(fileName, parent);
    // The list is a local of this function, so it is freed as soon as `ExecAfterFill` returns.
    ExecAfterFill(list, [&list] { list.fill(); });
}

}  // namespace

TfrmDaConfermare::TfrmDaConfermare(const QString& fileName, QWidget* parent)
    : ListWindow(scheduleList(fileName, kDaConfermareTitle, flagIs(appointment::DaConfermare, kFlagYes)), parent) {
    fixedDialog(*this, "frmDaConfermare");
}

TfrmConfermati::TfrmConfermati(const QString& fileName, QWidget* parent)
    : ListWindow(scheduleList(fileName, kDaEffettuareTitle, flagIs(appointment::Effettuata, kFlagNo)), parent) {
    fixedDialog(*this, "frmConfermati");
}

TfrmNonConfermati::TfrmNonConfermati(const QString& fileName, QWidget* parent)
    : ListWindow(scheduleList(fileName, kEffettuatiTitle, flagIs(appointment::Effettuata, kFlagYes)), parent) {
    fixedDialog(*this, "frmNonConfermati");
}

// Each command instantiates `openList` with one window class, so the three share one fill-and-run
// path.
void OpenDaConfermare(QWidget* parent, const QString& fileName) { openList<TfrmDaConfermare>(parent, fileName); }
void OpenDaEffettuare(QWidget* parent, const QString& fileName) { openList<TfrmConfermati>(parent, fileName); }
void OpenEffettuati(QWidget* parent, const QString& fileName) { openList<TfrmNonConfermati>(parent, fileName); }

}  // namespace qv
