#pragma once
// The date and time head of the yearly cards (calls, sales, schedule) and of
// the entry windows that append to the yearly files: day, month, year, hours
// and minutes, the hidden date and time the save builds, and the pictures that
// put today's date and the current time. Written once; each window gives its
// control names, boxes, captions and messages:
//
//   head_ = std::make_unique<YearlyHead>(YearlyHeadSpec{
//       .names = {"txtGiornoRit", "txtMeseRit", "lblAnnoRit", "lblDataRit", "txtOreRit", "txtMinutiRit", "lblOraRit"},
//       .dateBox = DateBox, .timeBox = TimeBox, .todayButton = "impRitiro", .nowButton = "impOraRit"},
//       [this]() -> const CardForm& { return form(); });
//   spec.fields = head_->fields();                 // then the card's own rows
//   spec.checks = head_->fieldChecks(messages);    // then the card's own, then
//   append(spec.checks, head_->dateChecks());      // the month and the date
//   spec.leaveRulesBeforeSave = false;
//   spec.beforeChecks = [this] { head_->beforeSave(); };
//   spec.afterLoad = [this] { head_->loaded(); };
//   spec.newKeeps = YearlyHead::keptByNew();
//
// The controls show the yearly head's record fields (yearly::Giorno ..
// yearly::Ora), the same indices in the three yearly layouts.
#include <QString>
#include <functional>
#include <vector>

#include "common/records/YearlyHeadText.h"
#include "common/ui/card/CardForm.h"

class QComboBox;

namespace qv {

// On an editable combo box, taking away the selection also empties the text:
// this keeps the text.
void UnselectKeepingText(QComboBox* combo);

// The control names, one per head field, in the head's order.
struct YearlyHeadNames {
    QString day;      // "txtGiornoRit"
    QString month;    // "txtMeseRit"
    QString year;     // "lblAnnoRit"
    QString date;     // "lblDataRit", hidden
    QString hours;    // "txtOreRit"
    QString minutes;  // "txtMinutiRit"
    QString time;     // "lblOraRit", hidden
};

struct YearlyHeadSpec {
    YearlyHeadNames names;
    int dateBox = 0;  // the form's boxes for the day, month and year row and for the time row
    int timeBox = 0;
    QString dayCaption = QStringLiteral("Giorno:");
    QString monthCaption = QStringLiteral("Mese:");
    QString yearCaption = {};
    QString hoursCaption = QStringLiteral("Ore:");
    QString minutesCaption = QStringLiteral("Minuti:");
    // DateTimePick: Backspace and Delete empty, the arrows pass (calls, sales);
    // LockedPick: only Return (schedule, entry windows).
    FieldRule pickRule = FieldRule::DateTimePick;
    // The entry windows type the year: a digits-only edit of 4, in the Return
    // chain between month and hours. Otherwise a label set by the year menu.
    bool yearTyped = false;
    // The pictures beside the year and the minutes; empty: none.
    QString todayButton = {};
    QString nowButton = {};
    QString todayHint = QStringLiteral("Inserisci la data corrente.");
    QString nowHint = QStringLiteral("Inserisci l'ora corrente.");
};

// The save's messages for the head's own fields: each window words them for
// what it records.
struct YearlyHeadMessages {
    QString dayEmpty;
    QString dayShort;
    QString monthEmpty;
    QString hoursEmpty;
    QString minutesEmpty;
    QString hoursShort;
    QString minutesShort;
};

inline const QString kMonthFromListMessage = QStringLiteral(
    "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario indicare "
    "una data valida.");
// "Attenzione: la data 31/02/2024 non esiste." and why the save stops.
QString NoSuchDateMessage(const QString& date);

class YearlyHead {
public:
    // form: the form the head's rows belong to, asked when a control is needed.
    YearlyHead(YearlyHeadSpec spec, std::function<const CardForm&()> form);

    // The head's rows of the form's table: day, month, year (with the today
    // picture), hidden date, hours, minutes (with the now picture), hidden time.
    std::vector<CardField> fields() const;
    // The record fields New leaves as they are: year, date and time.
    static std::vector<int> keptByNew();
    // The four pick lists: day, month, hours, minutes.
    static std::vector<int> picks();

    // The four pick lists lose their selection; their texts stay.
    void unselect() const;
    // The four texts of a moment (HeadPicksAt), selection taken away first.
    void show(const HeadPicks& picks) const;
    // Today's day and month name (the today picture), the current hours and
    // minutes (the now picture), from one reading of the clock each.
    void putToday() const;
    void putNow() const;
    // The four texts of the clock's current moment: a new card dated now.
    void showNow() const;
    // Run after a record has been loaded into the card: the month it holds
    // is the file's, judged by the month check in any case.
    void loaded() const;

    // The start of a save: the selection of the pick lists taken away and
    // every other field's rule for leaving it run. The pick lists keep a text
    // loaded from a record as it is, so that the checks judge it; only hours
    // and minutes of two characters outside their lists ("25") are emptied.
    void beforeSave() const;
    // Day empty, day of one character, month empty, hours empty, minutes
    // empty, hours of one character, minutes of one character: in this order,
    // each on its trimmed text.
    std::vector<CardRule> fieldChecks(const YearlyHeadMessages& messages) const;
    // The month must be a month's name (trimmed): exactly as its list gives
    // it, unless it is the month a loaded record holds, which passes in any
    // case (a pasted "marzo" is refused, a stored one kept); the time label
    // first becomes hours ":" minutes. Then the date label becomes day, the
    // month's number and the year, and must be a date (a plain box naming it;
    // the label keeps the built date even then).
    std::vector<CardRule> dateChecks() const;

    // The texts the checks read.
    QString text(int field) const;

private:
    QComboBox* pick(int field) const;

    YearlyHeadSpec spec_;
    std::function<const CardForm&()> form_;
    mutable QString loadedMonth_;  // the month of the record last loaded; empty on a new card
};

}  // namespace qv
