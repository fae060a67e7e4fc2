// The date and time head of the yearly cards, on a small card of its own: the
// controls it makes, the today and now pictures, New and Duplicate, and the
// save's head checks from a state to the message, the focus and the file.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <memory>

#include "common/records/RecordBuffer.h"
#include "common/records/YearlyRecordHead.h"
#include "common/ui/card/CardWindow.h"
#include "common/ui/card/YearlyHead.h"
#include "support/CardSaves.h"
#include "support/Fakes.h"
#include "support/Records.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

// The seven head fields, in the order the yearly:: indices name them, come first; after them is
// one further field, given as the pair {"Oggetto", 20}, which matches the template argument of 1.
constexpr auto kHeadFields = yearly::WithHead<1>(
    {"GiornoRit", "MeseRit", "AnnoRit", "DataRit", "OreRit", "MinutiRit", "OraRit"}, {{{"Oggetto", 20}}});
// One layout serves twice: it builds the card, and storedRecord later uses it to read the saved
// record back.
constexpr RecordLayout kHeadLayout{kHeadFields};
// The subject follows the head fields, so its index is the first one past them: with the seven
// head names above it sits at index 7.
constexpr int kOggetto = yearly::HeadFieldCount;

// Each message has its own text, so a row of the save test can tell which check fired. The order
// follows YearlyHeadMessages: day empty, day short, month empty, hours empty, minutes empty, hours
// short, minutes short.
const YearlyHeadMessages kMessages{"giorno vuoto", "giorno corto", "mese vuoto", "ore vuote", "minuti vuoti",
                                   "ore corte", "minuti corti"};
const QString kOggettoMessage = QStringLiteral("oggetto vuoto");

// These are the calls-card control names that the tests look up and compare against the return
// chain. Year, date and time are labels here, so Return skips them.
const YearlyHeadNames kCardNames{"txtGiornoRit", "txtMeseRit", "lblAnnoRit", "lblDataRit",
                                 "txtOreRit",    "txtMinutiRit", "lblOraRit"};

// A yearly card as the calls and sales cards make theirs, or (typedYear) the
// head as the entry windows have it: locked pick lists and a typed year.
class HeadCard : public CardWindow {
public:
    // By default the head gets the today and now buttons and a year shown in a label. With
    // typedYear it gets the entry windows' names, locked pick lists and a year edit.
    explicit HeadCard(bool typedYear = false) {
        // dateBox 0 and timeBox 1 index spec.boxes below: " Data: " and " Ora: ".
        YearlyHeadSpec h{.names = kCardNames, .dateBox = 0, .timeBox = 1};
        if (typedYear) {
            h.names = {"txtGiorno", "txtMese", "lblAnno", "lblData", "txtOreApp", "txtMinutiApp", "lblOra"};
            h.pickRule = FieldRule::LockedPick;
            h.yearTyped = true;
        } else {
            h.todayButton = QStringLiteral("impRitiro");
            h.nowButton = QStringLiteral("impOraRit");
        }
        // The form only exists once build() runs at the end of this constructor, so the head gets
        // a callback that fetches it each time. It is not handed the form itself.
        head = std::make_unique<YearlyHead>(h, [this]() -> const CardForm& { return form(); });
        static const HelpTopic help{QStringLiteral("Prova."), {QStringLiteral("Prova.")}};
        CardWindowSpec spec;
        spec.objectName = QStringLiteral("frmProva");
        spec.help = &help;
        spec.layout = &kHeadLayout;
        spec.boxes = {{QStringLiteral(" Data: ")}, {QStringLiteral(" Ora: ")}};
        // The head's controls come first, and the subject is appended in the time box. This is why
        // txtOggetto follows the minutes in the return chain.
        spec.fields = head->fields();
        spec.fields.push_back({.name = "txtOggetto", .caption = "Oggetto:", .field = kOggetto, .box = 1});
        spec.duplicate = true;
        spec.file = [] { return programPath(QStringLiteral("2024.tel")); };
        // The checks run in order: head field checks, then the required subject, then the date
        // checks. For example, month "Marz" with a blank subject reports "oggetto vuoto" before
        // the month-from-list message.
        spec.checks = head->fieldChecks(kMessages);
        spec.checks.push_back(required(kOggetto, kOggettoMessage));
        for (CardRule& r : head->dateChecks()) spec.checks.push_back(std::move(r));
        // Pick lists' leave rules are not run before the save. A one-character day such as "1" is
        // therefore judged "giorno corto" as it stands, instead of first being emptied.
        spec.leaveRulesBeforeSave = false;
        // beforeSave runs ahead of the checks. The failed-date case shows it has already put the
        // built date into the date label even when the save is refused.
        spec.beforeChecks = [this] { head->beforeSave(); };
        spec.afterLoad = [this] { head->loaded(); };
        // New keeps the fields that keptByNew lists. The test shows the year, date and time labels
        // surviving New, while the subject is cleared and reset then fills the picks from the
        // clock.
        spec.newKeeps = YearlyHead::keptByNew();
        spec.reset = [this] { head->showNow(); };
        // Duplicate empties the four pick lists and puts the focus on the day combo.
        spec.duplicateClears = YearlyHead::picks();
        spec.duplicateFocus = yearly::Giorno;
        build(std::move(spec));
    }
    QComboBox* combo(int field) { return form().combo(field); }
    // This member is public so tests can call fieldChecks on a window's own form.
    std::unique_ptr<YearlyHead> head;
};

// The SeamTest fixture supplies the dialogs, clock, folder and path used below.
class YearlyHeadTest : public SeamTest {};

TEST(UnselectKeepingText, TakesTheSelectionAwayAndKeepsTheText) {
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({QStringLiteral("Gennaio"), QStringLiteral("Marzo")});
    combo.setCurrentIndex(1);
    // The selection goes (index -1), but the edit text keeps "Marzo".
    UnselectKeepingText(&combo);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Marzo"));
    // What the plain call would have done.
    combo.setCurrentIndex(1);
    combo.setCurrentIndex(-1);
    EXPECT_EQ(combo.currentText(), QString());
}

TEST_F(YearlyHeadTest, MakesTheControlsOfTheHeadOverTheHeadFields) {
    HeadCard card;
    EXPECT_EQ(card.form().named(QStringLiteral("txtGiornoRit")), card.form().control(yearly::Giorno));
    // Every pick list starts editable with no selected item.
    for (int f : YearlyHead::picks()) {
        ASSERT_TRUE(card.combo(f)->isEditable());
        EXPECT_EQ(card.combo(f)->currentIndex(), -1);
    }
    // The lists hold 31 days, 24 hours and 60 minutes. Month index 11 is the twelfth, "Dicembre".
    EXPECT_EQ(card.combo(yearly::Giorno)->count(), 31);
    EXPECT_EQ(card.combo(yearly::Mese)->itemText(11), QStringLiteral("Dicembre"));
    EXPECT_EQ(card.combo(yearly::Ore)->count(), 24);
    EXPECT_EQ(card.combo(yearly::Minuti)->count(), 60);
    // The year label is bold, while the date and time labels stay hidden.
    EXPECT_TRUE(card.form().label(yearly::Anno)->font().bold());
    EXPECT_TRUE(card.form().label(yearly::Data)->isHidden());
    EXPECT_TRUE(card.form().label(yearly::Ora)->isHidden());
    // The pick lists take no typing; Backspace empties.
    ASSERT_TRUE(showActive(card));
    QComboBox* day = card.combo(yearly::Giorno);
    day->setFocus();
    // The day reads "05" after the keys, so neither "7" nor "x" was taken as text.
    QTest::keyClicks(day, "7x");
    EXPECT_EQ(day->currentText(), QStringLiteral("05"));
    QTest::keyClick(day, Qt::Key_Backspace);
    EXPECT_EQ(day->currentText(), QString());
    QStringList chain;
    for (QWidget* w : card.form().returnChain()) chain << w->objectName();
    // Only the four picks and the subject take Return, because the year, date and time are labels.
    EXPECT_EQ(chain, (QStringList{"txtGiornoRit", "txtMeseRit", "txtOreRit", "txtMinutiRit", "txtOggetto"}));
}

TEST_F(YearlyHeadTest, TheEntryWindowsTypeTheYearBetweenMonthAndHours) {
    HeadCard card(true);
    QStringList chain;
    for (QWidget* w : card.form().returnChain()) chain << w->objectName();
    // In this variant the year is an edit, so lblAnno sits in the chain between month and hours.
    EXPECT_EQ(chain, (QStringList{"txtGiorno", "txtMese", "lblAnno", "txtOreApp", "txtMinutiApp", "txtOggetto"}));
    ASSERT_TRUE(showActive(card));
    QLineEdit* year = card.form().edit(yearly::Anno);
    year->setFocus();
    // Only digits get in, and at most four: "a" is dropped and the fifth digit "5" is refused,
    // leaving "2024".
    QTest::keyClicks(year, "2a0245");
    EXPECT_EQ(year->text(), QStringLiteral("2024"));
    // Locked pick lists type nothing; Backspace edits as anywhere, and leaving
    // clears what is no longer one of the values.
    QComboBox* month = card.combo(yearly::Mese);
    month->setFocus();
    QTest::keyClicks(month, "x");
    EXPECT_EQ(month->currentText(), QStringLiteral("Marzo"));
    QTest::keyClick(month, Qt::Key_Backspace);
    EXPECT_EQ(month->currentText(), QStringLiteral("Marz"));
    // Leaving clears "Marz" because it is not exactly one of the month names.
    RunLeaveRule(month);
    EXPECT_EQ(month->currentText(), QString());
    // The month is restored so the check below fails on the hours and not on the month.
    month->setEditText(QStringLiteral("Marzo"));
    // A window with a form of its own runs the same checks.
    card.form().setText(yearly::Ore, QStringLiteral("7"));
    // A single character in the hours gives "ore corte", and the failing check moves the focus to
    // that combo.
    EXPECT_FALSE(card.form().passes(&card, card.head->fieldChecks(kMessages)));
    EXPECT_EQ(dialogs.last(), (Message{MessageKind::Warning, QStringLiteral("ore corte")}));
    EXPECT_TRUE(card.combo(yearly::Ore)->hasFocus());
}

TEST_F(YearlyHeadTest, ThePicturesPutTodayAndNowAndNewKeepsTheYearDateAndTime) {
    HeadCard card;
    card.form().setText(yearly::Anno, QStringLiteral("2024"));
    card.form().setText(yearly::Data, QStringLiteral("01/01/2024"));
    card.form().setText(yearly::Ora, QStringLiteral("09:30"));
    card.form().setText(kOggetto, QStringLiteral("x"));
    // The fixed clock reads 9 November 2025, 08:07:06.
    clock.current = QDateTime(QDate(2025, 11, 9), QTime(8, 7, 6));
    card.commands().newCard->click();
    // New fills the picks from the clock as two digits and the month's name. The seconds are
    // dropped.
    EXPECT_EQ(card.form().text(yearly::Giorno), QStringLiteral("09"));
    EXPECT_EQ(card.form().text(yearly::Mese), QStringLiteral("Novembre"));
    EXPECT_EQ(card.form().text(yearly::Ore), QStringLiteral("08"));
    EXPECT_EQ(card.form().text(yearly::Minuti), QStringLiteral("07"));
    EXPECT_EQ(card.form().text(yearly::Anno), QStringLiteral("2024"));
    EXPECT_EQ(card.form().text(yearly::Data), QStringLiteral("01/01/2024"));
    EXPECT_EQ(card.form().text(yearly::Ora), QStringLiteral("09:30"));
    EXPECT_EQ(card.form().text(kOggetto), QString());

    // A day is selected so the today button can be seen to remove the selection.
    card.combo(yearly::Giorno)->setCurrentIndex(20);
    clock.current = QDateTime(QDate(2026, 1, 2), QTime(23, 59, 0));
    // Today sets only day and month ("02", "Gennaio") as unselected text. The hours keep the "08"
    // that New put there.
    card.form().button(QStringLiteral("impRitiro"))->click();
    EXPECT_EQ(card.form().text(yearly::Giorno), QStringLiteral("02"));
    EXPECT_EQ(card.combo(yearly::Giorno)->currentIndex(), -1);
    EXPECT_EQ(card.form().text(yearly::Mese), QStringLiteral("Gennaio"));
    EXPECT_EQ(card.form().text(yearly::Ore), QStringLiteral("08"));
    // Now sets the hours and minutes from the clock: 23 and 59.
    card.form().button(QStringLiteral("impOraRit"))->click();
    EXPECT_EQ(card.form().text(yearly::Ore), QStringLiteral("23"));
    EXPECT_EQ(card.form().text(yearly::Minuti), QStringLiteral("59"));
}

// Each row: the head's texts (day, month, year, hours, minutes), the subject,
// and what the save says: nothing written after any failure.
struct SaveCase {
    const char* day;
    const char* month;
    const char* year;
    const char* hours;
    const char* minutes;
    const char* oggetto;
    // These are the expected box kind and text, and the object name of the widget that should hold
    // the focus after the refused save.
    MessageKind kind;
    QString message;
    const char* focus;
};

TEST_F(YearlyHeadTest, TheSaveChecksTheHeadInItsOrder) {
    // This is the full text for a date that does not exist, built as 31/02/2024 from the row with
    // day 31 and month Febbraio.
    const QString noDate = QStringLiteral(
        "Attenzione: la data 31/02/2024 non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una "
        "data valida.");
    const SaveCase cases[] = {
        {"", "", "2024", "", "", "", MessageKind::Warning, "giorno vuoto", "txtGiornoRit"},
        // A one-character day loaded from a record is judged as it is, not
        // emptied by the pick list's rule for leaving.
        {"1", "Marzo", "2024", "10", "00", "x", MessageKind::Warning, "giorno corto", "txtGiornoRit"},
        {" 01 ", "  ", "2024", "10", "00", "x", MessageKind::Warning, "mese vuoto", "txtMeseRit"},
        {"01", "Marzo", "2024", "", "", "x", MessageKind::Warning, "ore vuote", "txtOreRit"},
        {"01", "Marzo", "2024", "1", "", "x", MessageKind::Warning, "minuti vuoti", "txtMinutiRit"},
        {"01", "Marzo", "2024", "1", "5", "x", MessageKind::Warning, "ore corte", "txtOreRit"},
        {"01", "Marzo", "2024", "10", "5", "x", MessageKind::Warning, "minuti corti", "txtMinutiRit"},
        // Two characters outside the lists are taken away, never stored.
        {"01", "Marzo", "2024", "25", "05", "x", MessageKind::Warning, "ore vuote", "txtOreRit"},
        {"01", "Marzo", "2024", "10", "6x", "x", MessageKind::Warning, "minuti vuoti", "txtMinutiRit"},
        {"01", "Marz", "2024", "10", "05", " ", MessageKind::Warning, kOggettoMessage, "txtOggetto"},
        {"01", "Marz", "2024", "10", "05", "x", MessageKind::Warning, kMonthFromListMessage, "txtMeseRit"},
        // Given by hand, a month must be as its list gives it, in case too.
        {"01", "marzo", "2024", "10", "05", "x", MessageKind::Warning, kMonthFromListMessage, "txtMeseRit"},
        {"31", "Febbraio", "2024", "10", "05", "x", MessageKind::Plain, noDate, "txtGiornoRit"},
        {"01", "Gennaio", "0000", "10", "05", "x", MessageKind::Plain, NoSuchDateMessage("01/01/0000"),
         "txtGiornoRit"},
    };
    // One card is reused for every row. Each row rewrites all six texts, so no row depends on the
    // one before.
    HeadCard card;
    ASSERT_TRUE(showActive(card));
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        card.form().setText(yearly::Giorno, QString::fromLatin1(c.day));
        card.form().setText(yearly::Mese, QString::fromLatin1(c.month));
        card.form().setText(yearly::Anno, QString::fromLatin1(c.year));
        card.form().setText(yearly::Ore, QString::fromLatin1(c.hours));
        card.form().setText(yearly::Minuti, QString::fromLatin1(c.minutes));
        card.form().setText(kOggetto, QString::fromLatin1(c.oggetto));
        // Messages are cleared so the size check counts only this save's box.
        dialogs.messages.clear();
        card.commands().save->click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0], (Message{c.kind, c.message}));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focus));
        // spec.file names 2024.tel, and no failing row may create it.
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("2024.tel"))));
    }
    // The failed date stays in the date label.
    EXPECT_EQ(card.form().text(yearly::Data), QStringLiteral("01/01/0000"));

    // A month of the file in any case passes and is stored as it stands; the
    // save builds the date and the time.
    card.combo(yearly::Giorno)->setCurrentIndex(4);
    card.form().setText(yearly::Mese, QStringLiteral(" marzo"));
    card.form().setText(yearly::Anno, QStringLiteral("2024"));
    card.form().setText(yearly::Ore, QStringLiteral("07"));
    card.form().setText(yearly::Minuti, QStringLiteral("30"));
    loadAsStored(card);
    // Day index 4 is "05" in the 01..31 list. It is picked again after the load so the save can be
    // seen to drop the selection.
    card.combo(yearly::Giorno)->setCurrentIndex(4);
    dialogs.messages.clear();
    card.commands().save->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(card.combo(yearly::Giorno)->currentIndex(), -1);
    // The record index is 1: the first and only record written.
    const RecordBuffer stored = storedRecord(QStringLiteral("2024.tel"), kHeadLayout, 1);
    EXPECT_EQ(stored.text(yearly::Giorno), QStringLiteral("05"));
    // The leading blank of " marzo" is gone, but the lower case is kept.
    EXPECT_EQ(stored.text(yearly::Mese), QStringLiteral("marzo"));
    EXPECT_EQ(stored.text(yearly::Anno), QStringLiteral("2024"));
    // The date is built from "05", month marzo (3) and "2024", giving "05/03/2024". The time is
    // built from "07" and "30", giving "07:30".
    EXPECT_EQ(stored.text(yearly::Data), QStringLiteral("05/03/2024"));
    EXPECT_EQ(stored.text(yearly::Ora), QStringLiteral("07:30"));
}

TEST_F(YearlyHeadTest, DuplicateEmptiesTheFourPickListsAndKeepsTheRest) {
    HeadCard card;
    ASSERT_TRUE(showActive(card));
    card.form().setText(yearly::Anno, QStringLiteral("2024"));
    card.form().setText(kOggetto, QStringLiteral("Offerta"));
    // Index 2 selects "Marzo".
    card.combo(yearly::Mese)->setCurrentIndex(2);
    card.commands().save->click();
    // The first save shows position "1".
    ASSERT_EQ(card.position()->text(), QStringLiteral("1"));
    card.commands().duplicate->click();
    for (int f : YearlyHead::picks()) {
        EXPECT_EQ(card.combo(f)->currentText(), QString());
        EXPECT_EQ(card.combo(f)->currentIndex(), -1);
    }
    EXPECT_TRUE(card.combo(yearly::Giorno)->hasFocus());
    EXPECT_EQ(card.form().text(kOggetto), QStringLiteral("Offerta"));
    EXPECT_EQ(card.form().text(yearly::Anno), QStringLiteral("2024"));
    // An empty position marks the duplicate as a record not yet saved.
    EXPECT_EQ(card.position()->text(), QString());
}

}  // namespace
}  // namespace qv::test
