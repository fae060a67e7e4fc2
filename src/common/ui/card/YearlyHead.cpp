/*
 * Runs the date and time head of a yearly card. fields describes its rows, and every other method
 * acts on the form's combo boxes through the form_ callback. As buildYearly wires it, a save runs
 * beforeSave, then the fieldChecks rules in order, then dateChecks. Those date checks also write
 * the stored time into Ora and the stored date into Data. loadedMonth_ is the only state: show
 * clears it, loaded sets it, and the month check lets a month that is not a list name through only
 * when it equals that loaded text.
 */
#include "common/ui/card/YearlyHead.h"

#include <QComboBox>
#include <algorithm>

#include "common/platform/Clock.h"
#include "common/records/YearlyRecordHead.h"
#include "common/text/Dates.h"
#include "common/text/Text.h"

namespace qv {

// Clears the combo's selection while keeping the text it showed; the text is saved first because
// setCurrentIndex(-1) can change the edit text. A null combo, or one with nothing selected, is
// left alone.
void UnselectKeepingText(QComboBox* combo) {
    if (!combo || combo->currentIndex() == -1) return;
    const QString text = combo->currentText();
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

// The date is trimmed into the message. For example, " 31/02/2024" gives "Attenzione: la data
// 31/02/2024 non esiste." followed by the line breaks and the request for a valid date.
QString NoSuchDateMessage(const QString& date) {
    return QStringLiteral("Attenzione: la data ") + Trim(date) + QStringLiteral(" non esiste.") +
           QStringLiteral("\n\r\n\r") + QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");
}

YearlyHead::YearlyHead(YearlyHeadSpec spec, std::function<const CardForm&()> form)
    : spec_(std::move(spec)), form_(std::move(form)) {}

std::vector<CardField> YearlyHead::fields() const {
    const YearlyHeadNames& n = spec_.names;
    auto pickField = [&](const QString& name, const QString& caption, int field, PickList list, int box,
                         FieldPlace place) {
        return CardField{.name = name, .caption = caption, .field = field, .control = CardControl::Combo,
                         .rule = spec_.pickRule, .box = box, .place = place, .pick = list};
    };
    auto picture = [](const QString& name, const QString& hint, std::function<void()> click) {
        std::vector<CardButton> out;
        if (!name.isEmpty()) out.push_back(CardButton{name, QString(), hint, std::move(click)});
        return out;
    };
    // A field whose caption does not name it (none, or a lone ":") is still
    // named for a screen reader.
    auto named = [](CardField f, const char* spoken) {
        // Only a caption with no letter at all gets the spoken name. For example, ":" gets it and
        // "Anno:" does not.
        if (std::none_of(f.caption.begin(), f.caption.end(), [](QChar c) { return c.isLetter(); })) {
            f.accessibleName = QString::fromLatin1(spoken);
        }
        return f;
    };
    CardField year{.name = n.year, .caption = spec_.yearCaption, .field = yearly::Anno, .box = spec_.dateBox,
                   .place = {5, true}};
    // A typed year is a digit field and needs a spoken name; otherwise the year is a label.
    if (spec_.yearTyped) {
        year = named(year, "Anno");
        year.rule = FieldRule::Digits;
    } else {
        year.control = CardControl::Label;  // read as it shows the year
    }
    // The today picture appears only when the spec names it, because picture returns an empty list
    // for an empty name.
    year.beside = picture(spec_.todayButton, spec_.todayHint, [this] { putToday(); });
    CardField minutes = named(
        pickField(n.minutes, spec_.minutesCaption, yearly::Minuti, PickList::Minute, spec_.timeBox, {3, true}),
        "Minuti");
    minutes.beside = picture(spec_.nowButton, spec_.nowHint, [this] { putNow(); });
    // The order is day, month, year, hidden date, hours, minutes, hidden time; the hidden Data and
    // Ora fields take what dateChecks derives for storage.
    return {
        named(pickField(n.day, spec_.dayCaption, yearly::Giorno, PickList::Day, spec_.dateBox, {3}), "Giorno"),
        named(pickField(n.month, spec_.monthCaption, yearly::Mese, PickList::Month, spec_.dateBox, {10, true}),
              "Mese"),
        std::move(year),
        {.name = n.date, .field = yearly::Data, .control = CardControl::Hidden},
        named(pickField(n.hours, spec_.hoursCaption, yearly::Ore, PickList::Hour, spec_.timeBox, {3}), "Ore"),
        std::move(minutes),
        {.name = n.time, .field = yearly::Ora, .control = CardControl::Hidden},
    };
}

std::vector<int> YearlyHead::keptByNew() { return {yearly::Anno, yearly::Data, yearly::Ora}; }

// These four combo fields are emptied by Duplicate and handled as a set by unselect and
// beforeSave.
std::vector<int> YearlyHead::picks() { return {yearly::Giorno, yearly::Mese, yearly::Ore, yearly::Minuti}; }

QComboBox* YearlyHead::pick(int field) const { return form_().combo(field); }

QString YearlyHead::text(int field) const { return form_().text(field); }

void YearlyHead::unselect() const {
    for (int field : picks()) UnselectKeepingText(pick(field));
}

void YearlyHead::show(const HeadPicks& picks) const {
    // Clearing the loaded month means a month shown here has to pass the list test on save.
    loadedMonth_.clear();
    unselect();
    pick(yearly::Giorno)->setEditText(picks.day);
    pick(yearly::Mese)->setEditText(picks.month);
    pick(yearly::Ore)->setEditText(picks.hours);
    pick(yearly::Minuti)->setEditText(picks.minutes);
}

void YearlyHead::putToday() const {
    const HeadPicks now = HeadPicksAt(clock().now());
    UnselectKeepingText(pick(yearly::Giorno));
    UnselectKeepingText(pick(yearly::Mese));
    pick(yearly::Giorno)->setEditText(now.day);
    pick(yearly::Mese)->setEditText(now.month);
}

void YearlyHead::putNow() const {
    const HeadPicks now = HeadPicksAt(clock().now());
    UnselectKeepingText(pick(yearly::Ore));
    UnselectKeepingText(pick(yearly::Minuti));
    pick(yearly::Ore)->setEditText(now.hours);
    pick(yearly::Minuti)->setEditText(now.minutes);
}

void YearlyHead::showNow() const { show(HeadPicksAt(clock().now())); }

// Remembers the month as the record stored it, so the list test in dateChecks passes for a month
// left as it was loaded.
void YearlyHead::loaded() const { loadedMonth_ = text(yearly::Mese); }

void YearlyHead::beforeSave() const {
    unselect();
    // Hours and minutes of two characters that are none of their list's
    // values (a record written elsewhere) are taken away, so that the "empty"
    // check names them and nothing else is stored; one character stays for
    // the "two digits" check. The day is judged by the date, the month by its
    // own check in any case.
    for (int field : {int(yearly::Ore), int(yearly::Minuti)}) {
        const QString shown = pick(field)->currentText();
        const PickList list = field == yearly::Ore ? PickList::Hour : PickList::Minute;
        // For example, a two-character hours text missing from the Hour list is emptied so that
        // hoursEmpty reports it, while a one-character text stays for hoursShort.
        if (Trim(shown).size() == 2 && ValidatePickList(shown, list).isEmpty()) pick(field)->setEditText(QString());
    }
    const CardForm& form = form_();
    // The four combos are left out so their text is judged as it stands; every other control on
    // the return chain gets its leave rule.
    std::vector<const QWidget*> skipped;
    for (int field : picks()) skipped.push_back(form.control(field));
    for (QWidget* field : form.returnChain()) {
        if (std::find(skipped.begin(), skipped.end(), field) == skipped.end()) RunLeaveRule(field);
    }
}

std::vector<CardRule> YearlyHead::fieldChecks(const YearlyHeadMessages& m) const {
    // Each factory returns a check that reads the field's text when the check runs, not when the
    // list is built.
    auto empty = [this](int field) { return [this, field] { return Trim(text(field)).isEmpty(); }; };
    auto shortText = [this](int field) { return [this, field] { return Trim(text(field)).size() < 2; }; };
    // Order decides which message shows. For example, empty minutes with one-digit hours reports
    // minutesEmpty, because both empty checks for hours and minutes come before their length
    // checks.
    return {
        {empty(yearly::Giorno), m.dayEmpty, yearly::Giorno},
        {shortText(yearly::Giorno), m.dayShort, yearly::Giorno},
        {empty(yearly::Mese), m.monthEmpty, yearly::Mese},
        {empty(yearly::Ore), m.hoursEmpty, yearly::Ore},
        {empty(yearly::Minuti), m.minutesEmpty, yearly::Minuti},
        {shortText(yearly::Ore), m.hoursShort, yearly::Ore},
        {shortText(yearly::Minuti), m.minutesShort, yearly::Minuti},
    };
}

std::vector<CardRule> YearlyHead::dateChecks() const {
    auto monthUnknown = [this] {
        // Ora is written each time this check runs, before any verdict, so the stored time follows
        // the hours and minutes as shown.
        form_().setText(yearly::Ora, HeadTime(text(yearly::Ore), text(yearly::Minuti)));
        // The drop-down, the today picture and a new card give the list's
        // own names, and the list is exact-case as leaving the field is: any
        // other month was pasted or set past the list.
        const QString month = text(yearly::Mese);
        // A month that differs from the loaded one must be a list name. After that, day, month and
        // year must form a date, or else the month gets the blame and the focus.
        if (month != loadedMonth_ && ValidatePickList(month, PickList::Month).isEmpty()) return true;
        return !HeadDate(text(yearly::Giorno), text(yearly::Mese), text(yearly::Anno)).has_value();
    };
    auto noSuchDate = [this] {
        // Data takes what HeadDate produced, or the empty text; the failure message reads Data
        // back, so it names the date as it was composed here.
        const QString date = HeadDate(text(yearly::Giorno), text(yearly::Mese), text(yearly::Anno)).value_or(QString());
        form_().setText(yearly::Data, date);
        return !IsDate(date);
    };
    return {
        {monthUnknown, kMonthFromListMessage, yearly::Mese},
        {noSuchDate, QString(), yearly::Giorno, MessageKind::Plain,
         [this] { return NoSuchDateMessage(text(yearly::Data)); }},
    };
}

}  // namespace qv
