// The schedule window: the start screen (the count of the current year's
// imminent deadlines, its pictures, button and sound; the year opened), the
// card over the open year (new card, save, duplicate, the pickers' hand-backs,
// print and preview, the windows it opens), closing, and the main menu's tile.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QThread>

#include <gtest/gtest.h>

#include "ScheduleFiles.h"
#include "common/platform/ProgramFolder.h"
#include "common/records/ArchiveError.h"
#include "common/records/CustomerRecord.h"
#include "common/records/StaffRecord.h"
#include "common/records/YearlyFile.h"
#include "common/ui/card/Picks.h"
#include "common/ui/card/RegisterCard.h"
#include "common/ui/card/YearlyHead.h"
#include "common/ui/lists/SearchWindow.h"
#include "common/ui/media/player/MediaSound.h"
#include "common/ui/window/ImageButton.h"
#include "common/ui/window/Markers.h"
#include "common/ui/window/ModuleWindows.h"
#include "schedule/Imminenti.h"
#include "schedule/Scadenzario.h"
#include "schedule/ScheduleStartScreen.h"
#include "support/CardSaves.h"
#include "support/FakePrinting.h"
#include "support/Fakes.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

using namespace appointment;

QString S(const char* s) { return QString::fromUtf8(s); }

// Only against a hang: no busy machine takes this long.
constexpr int kSafetyNetMs = 60000;

class ScadenzarioTest : public SeamTest {
protected:
    ScadenzarioTest() {
        setMainMenuShower([this] { ++menuShown; });
    }
    ~ScadenzarioTest() override { setMainMenuShower({}); }

    ScheduleStartScreen& start() { return w.startScreen(); }
    // The menu's opening, until the count has been announced: the window asks
    // for the warning sound once the count is on the screen, and for the
    // sound of the next time after that.
    void openFromMenu(std::unique_ptr<ImminentCountAhead> begun = nullptr) {
        const qsizetype asked = sound.prepared.size();
        w.openedFromMenu(std::move(begun));
        ASSERT_TRUE(QTest::qWaitFor([&] { return sound.prepared.size() > asked; }, kSafetyNetMs))
            << "the count never reached the screen";
    }
    void open(const char* year) {
        start().txtAnno->setText(QString::fromLatin1(year));
        w.btnApriClick();
    }
    void set(int field, const char* text) { w.form().setText(field, S(text)); }
    QString text(int field) { return w.form().text(field); }
    QCheckBox* check(int field) { return w.form().check(field); }
    void save() { w.commands().save->click(); }
    // A card that passes every check, for 2024.
    void fillValid() {
        set(Giorno, "05");
        set(Mese, "Marzo");
        set(OreApp, "09");
        set(MinutiApp, "30");
        set(Avviso, "3");
        set(Pagatore, "Rossi Mario");
        set(CodFisc, "RSSMRA80A01H501U");
        set(Dettagli, "Rinnovo polizza");
    }

    TfrmScadenzario w;
    int menuShown = 0;
};

// ---- Start screen -------------------------------------------------------

// Every Tab stop of the start screen is named; the calendar's days, where
// the focus goes, are named and labelled by the box's heading.
TEST_F(ScadenzarioTest, EveryStopOfTheStartScreenHasANameAndTheCalendarALabel) {
    ASSERT_TRUE(showActive(w));
    start().calAppuntamenti->setFocus();
    QWidget* days = QApplication::focusWidget();
    ASSERT_TRUE(days);
    QLabel* heading = nullptr;
    for (QLabel* label : start().findChildren<QLabel*>()) {
        if (label->text() == S("Calendario:")) heading = label;
    }
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->buddy(), days) << "the days' table is labelled by the heading";
    const QList<QWidget*> stops = tabStops();
    EXPECT_GT(stops.size(), 5);
    for (QWidget* stop : stops) {
        EXPECT_FALSE(spokenName(announced(stop)).trimmed().isEmpty())
            << stop->metaObject()->className() << " " << stop->objectName().toStdString();
    }
}

TEST_F(ScadenzarioTest, BeforeAnyCountTheWindowIsAsDesigned) {
    EXPECT_EQ(w.windowTitle(), kScadenzarioCaption);
    EXPECT_FALSE(start().imgAssenti->isHidden());
    EXPECT_TRUE(start().imgPresenti->isHidden());
    EXPECT_TRUE(start().btnOK->isEnabled());
    EXPECT_EQ(start().calAppuntamenti->selectedDate(), QDate(2024, 3, 5));
    EXPECT_TRUE(w.cardPanel()->isHidden());
    EXPECT_FALSE(start().isHidden());
    EXPECT_EQ(w.file(), S("FilePath"));
    // The warning sound is neither read nor played before a count.
    EXPECT_TRUE(sound.prepared.isEmpty());
    EXPECT_TRUE(sound.played.isEmpty());
}

// The warning sound is read and started only once the count is on the
// screen, not while the window is made, so that a large year's count does
// not wait for the sound system; a count with nothing imminent reads it for
// the next time.
TEST_F(ScadenzarioTest, TheSoundIsReadAndPlayedOnlyOnceTheCountIsShown) {
    EXPECT_TRUE(sound.prepared.isEmpty()) << "read when the window was made";
    // Each call notes whether the count of imminent deadlines was on the screen.
    class WatchingSound : public FakeSound {
    public:
        std::function<bool()> countShown;
        QList<bool> shownAtCall;
        void prepare(const QString& file) override {
            shownAtCall << countShown();
            FakeSound::prepare(file);
        }
        void play(const QString& file) override {
            shownAtCall << countShown();
            FakeSound::play(file);
        }
    };
    WatchingSound watching;
    watching.countShown = [this] { return !start().imgPresenti->isHidden(); };
    setSound(&watching);
    writeAppointments("2024", {deadline(S("05/03/2024"), S("09:00"), S("0"))});
    w.openedFromMenu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watching.prepared.isEmpty(); }, kSafetyNetMs));
    EXPECT_EQ(watching.played, QStringList{path(S("Avviso.mp3"))});
    EXPECT_EQ(watching.shownAtCall, QList<bool>(watching.shownAtCall.size(), true));
    setSound(&sound);

    QFile::remove(path(S("2024.sca")));
    openFromMenu();
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_EQ(sound.prepared, QStringList{path(S("Avviso.mp3"))});
}

// Today is 05/03/2024. Each row: the current year's records and whether they
// announce imminent deadlines.
TEST_F(ScadenzarioTest, EachShowingCountsTheCurrentYearsImminentDeadlines) {
    struct Case {
        const char* what;
        QList<AppointmentFields> records;
        bool imminent;
    };
    const Case cases[] = {
        {"no file yet", {}, false},
        {"yesterday, and ten days ahead with nine days' notice",
         {deadline(S("04/03/2024"), S("09:00"), S("5")), deadline(S("15/03/2024"), S("09:00"), S("9"))}, false},
        {"today with no notice", {deadline(S("05/03/2024"), S("18:00"), S("0"))}, true},
        // A damaged record does not stop the count.
        {"ten days ahead with ten days' notice after a damaged record",
         {deadline(S("31/02/2024"), S("09:00"), S("5")), deadline(S("05/03/2024"), S("09:00"), S("x")),
          deadline(S("15/03/2024"), S("09:00"), S("10"))},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path(S("2024.sca")));
        if (!c.records.isEmpty()) writeAppointments("2024", c.records);
        sound.played.clear();
        openFromMenu();
        EXPECT_TRUE(QFile::exists(path(S("2024.sca")))) << "opened with open-or-create";
        EXPECT_EQ(start().imgPresenti->isHidden(), !c.imminent);
        EXPECT_EQ(start().imgAssenti->isHidden(), c.imminent);
        EXPECT_EQ(start().btnOK->isEnabled(), c.imminent);
        EXPECT_EQ(sound.played, c.imminent ? QStringList{path(S("Avviso.mp3"))} : QStringList{});
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

// The schedule tile's click begins the count before it makes and shows the
// window; the window takes that count only for the day it counts itself.
TEST_F(ScadenzarioTest, TheCountBegunAtTheClickIsTakenOnlyForTheSameDay) {
    const QString year = path(S("2024.sca"));
    // Due on the 6th, with no notice.
    const auto write = [] { writeAppointments("2024", {deadline(S("06/03/2024"), S("09:00"), S("0"))}); };
    write();
    {
        // On the 6th: the click's count is the one shown; the year is not
        // read again (it went after that count ended, and is not made anew).
        clock.current = QDateTime(QDate(2024, 3, 6), QTime(9, 0));
        auto ahead = StartImminentCount();
        ASSERT_TRUE(ahead);
        ahead->wait();
        ASSERT_TRUE(QFile::remove(year));
        openFromMenu(std::move(ahead));
        EXPECT_TRUE(start().btnOK->isEnabled());
        EXPECT_FALSE(QFile::exists(year));
    }
    write();
    {
        // Begun on the 5th, shown on the 6th: counted again.
        clock.current = QDateTime(QDate(2024, 3, 5), QTime(23, 59));
        auto ahead = StartImminentCount();
        ASSERT_TRUE(ahead);
        clock.current = QDateTime(QDate(2024, 3, 6), QTime(0, 0));
        openFromMenu(std::move(ahead));
        EXPECT_TRUE(start().btnOK->isEnabled()) << "counted again for the 6th";
        EXPECT_TRUE(QFile::exists(year));
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// A count begun at the click that no window takes (the day changed, or no
// window opened) is stopped, not waited for through the rest of the year;
// one that fails says so in the window that takes it.
TEST_F(ScadenzarioTest, ACountNobodyTakesIsStoppedAndAFailedOneIsReported) {
    writeAppointments("2024", {deadline(S("05/03/2024"), S("09:00"), S("0"))});
    const QString year = path(S("2024.sca"));
    const QDate today(2024, 3, 5);
    std::atomic<bool> stopped = false;
    {
        ImminentCountAhead dropped(year, today, [&](const QString&, const QDate&, FillProgress& progress) {
            // Counts until it is stopped.
            const QDeadlineTimer net(kSafetyNetMs);
            while (!progress.cancelled() && !net.hasExpired()) QThread::msleep(1);
            stopped = progress.cancelled();
            return ImminentCount{};
        });
        ASSERT_TRUE(dropped.begun());
    }
    EXPECT_TRUE(stopped);

    openFromMenu(std::make_unique<ImminentCountAhead>(
        year, today, [](const QString&, const QDate&, FillProgress&) -> ImminentCount { throw std::bad_alloc(); }));
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Error, kArchiveAccessMessage}}));
    EXPECT_FALSE(start().btnOK->isEnabled());
}

// The start screen asks for the warning sound only once the count is on the
// screen: a window not shown yet waits for its first paint; a later count
// takes the place of one still waiting; a screen hidden first drops it.
TEST_F(ScadenzarioTest, TheCountIsOnTheScreenBeforeItsSoundIsAskedFor) {
    QStringList shown;
    start().paintCount([&] { shown << S("first"); });
    start().paintCount([&] { shown << S("second"); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty()) << "the window is not on the screen";
    ASSERT_TRUE(showActive(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, kSafetyNetMs));
    EXPECT_EQ(shown, QStringList{S("second")});
    // On the screen already: at once.
    start().paintCount([&] { shown << S("third"); });
    EXPECT_EQ(shown, (QStringList{S("second"), S("third")}));

    // Closed before it came onto the screen.
    w.close();
    start().paintCount([&] { shown << S("closed"); });
    w.show();
    w.close();
    ASSERT_TRUE(showActive(w));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, (QStringList{S("second"), S("third")}));
}

// Only the current calendar year's file is counted: a deadline of 2 January
// kept in next year's file is not announced on 30 December.
TEST_F(ScadenzarioTest, NextYearsFileIsNotCounted) {
    clock.current = QDateTime(QDate(2024, 12, 30), QTime(9, 0));
    writeAppointments("2025", {deadline(S("02/01/2025"), S("09:00"), S("10"))});
    openFromMenu();
    EXPECT_FALSE(start().btnOK->isEnabled());
    EXPECT_TRUE(sound.played.isEmpty());
    EXPECT_EQ(start().txtAnno->text(), S("2024"));
}

// A file that cannot be read says so, and the pictures follow what was
// counted, never the previous showing.
TEST_F(ScadenzarioTest, AnUnreadableFileIsReportedAndTheCountIsNotLeftAsItWas) {
    writeAppointments("2024", {deadline(S("05/03/2024"), S("09:00"), S("0"))});
    openFromMenu();
    ASSERT_TRUE(start().btnOK->isEnabled());
    ASSERT_TRUE(QFile::remove(path(S("2024.sca"))));
    ASSERT_TRUE(QDir(folder()).mkdir(S("2024.sca")));
    sound.played.clear();
    openFromMenu();
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Error, kArchiveAccessMessage}}));
    EXPECT_FALSE(start().btnOK->isEnabled());
    EXPECT_FALSE(start().imgAssenti->isHidden());
    EXPECT_TRUE(sound.played.isEmpty());
}

// The real player, with and without "Avviso.mp3", on a machine that may have
// no audio device: the window shows its count and stays active while the
// player reads the sound, and never hangs.
TEST_F(ScadenzarioTest, TheRealSoundNeverHoldsTheWindow) {
    MediaSound player;
    // Asked through the double, played by the real player.
    class Forwarding : public FakeSound {
    public:
        explicit Forwarding(Sound& real) : real_(real) {}
        void prepare(const QString& file) override {
            FakeSound::prepare(file);
            real_.prepare(file);
        }
        void play(const QString& file) override {
            FakeSound::play(file);
            real_.play(file);
        }
        void stop() override {
            FakeSound::stop();
            real_.stop();
        }

    private:
        Sound& real_;
    } forwarding(player);
    setSound(&forwarding);
    const auto fake = qScopeGuard([this] { setSound(&sound); });
    writeAppointments("2024", {deadline(S("05/03/2024"), S("09:00"), S("0"))});
    for (bool withSound : {false, true}) {
        SCOPED_TRACE(withSound);
        if (withSound) {
            ASSERT_TRUE(QFile::copy(qEnvironmentVariable("QV_PROGRAM_DIR") + S("/Avviso.mp3"), path(S("Avviso.mp3"))));
        }
        forwarding.prepared.clear();
        w.openedFromMenu();
        ASSERT_TRUE(showActive(w));
        EXPECT_FALSE(start().imgPresenti->isHidden());
        EXPECT_TRUE(start().btnOK->isEnabled());
        // The player loads meanwhile.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !forwarding.prepared.isEmpty(); }, kSafetyNetMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !player.decoding() && !player.waitingToPlay(); }, kSafetyNetMs));
        EXPECT_EQ(player.readyMilliseconds() > 0, withSound);
        EXPECT_TRUE(w.isActiveWindow());
        w.close();
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST_F(ScadenzarioTest, ShowingProposesTheCurrentYearAndTheFocusIsOnIt) {
    start().txtAnno->setText(S("1999"));
    w.openedFromMenu();
    ASSERT_TRUE(showActive(w));
    EXPECT_EQ(start().txtAnno->text(), S("2024"));
    EXPECT_TRUE(start().txtAnno->hasFocus());
    // Digits only, four at most; Return goes to Apri without pressing it.
    start().txtAnno->clear();
    QTest::keyClicks(start().txtAnno, "2a0x156");
    EXPECT_EQ(start().txtAnno->text(), S("2015"));
    QTest::keyClick(start().txtAnno, Qt::Key_Return);
    EXPECT_TRUE(start().btnApri->hasFocus());
    EXPECT_TRUE(w.cardPanel()->isHidden());
}

TEST_F(ScadenzarioTest, ApriNeedsFourDigitsAndOpensTheYearOnANewCard) {
    for (const char* bad : {"15", "2O15", "20155"}) {
        SCOPED_TRACE(bad);
        dialogs.messages.clear();
        open(bad);
        EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Warning, kYearDigitsWarning}}));
        EXPECT_TRUE(w.cardPanel()->isHidden());
    }
    set(Pagatore, "vecchio");
    dialogs.messages.clear();
    open("2015");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(w.file(), folder() + S("2015.sca"));
    EXPECT_EQ(w.fileName(), S("2015.sca"));
    EXPECT_EQ(w.windowTitle(), S(" Quorvane 3.0 - Scadenzario e appuntamenti anno 2015"));
    EXPECT_FALSE(w.cardPanel()->isHidden());
    EXPECT_TRUE(start().isHidden());
    EXPECT_FALSE(QFile::exists(path(S("2015.sca")))) << "the card opens the file at its first command";
    // subNuovoRecord.
    EXPECT_EQ(text(Anno), S("2015"));
    EXPECT_EQ(text(Giorno), QString());
    EXPECT_EQ(text(Mese), QString());
    EXPECT_EQ(text(OreApp), S("00"));
    EXPECT_EQ(text(MinutiApp), S("00"));
    EXPECT_EQ(text(Costo), S("0,00"));
    EXPECT_EQ(text(Pagatore), QString());
    EXPECT_EQ(w.position()->text(), QString());
}

// Closing from either panel: the start screen and the first caption again,
// the sound stopped, the main menu shown; the card keeps its fields.
TEST_F(ScadenzarioTest, ClosingStopsTheSoundAndGoesBackToTheMenu) {
    open("2024");
    set(Pagatore, "Rossi");
    ASSERT_TRUE(showActive(w));
    w.cmdEsci()->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(menuShown, 1);
    EXPECT_EQ(sound.stops, 1);
    EXPECT_EQ(w.windowTitle(), kScadenzarioCaption);
    EXPECT_TRUE(w.cardPanel()->isHidden());
    EXPECT_FALSE(start().isHidden());
    EXPECT_EQ(text(Pagatore), S("Rossi"));
    ASSERT_TRUE(showActive(w));
    start().imgEsci->click();
    EXPECT_EQ(menuShown, 2);
    EXPECT_EQ(sound.stops, 2);
}

// The calendar keeps the user's pick; the three buttons open their grids.
TEST_F(ScadenzarioTest, TheCalendarKeepsItsPickAndTheButtonsOpenTheGrids) {
    start().calAppuntamenti->setSelectedDate(QDate(2024, 7, 9));
    w.openedFromMenu();
    EXPECT_EQ(start().calAppuntamenti->selectedDate(), QDate(2024, 7, 9));
    expectDialog(dialogs, S("frmExpGiornaliere"));
    start().btnGiorno->click();
    expectDialog(dialogs, S("frmExpMensili"));
    start().btnMese->click();
    expectDialog(dialogs, S("frmExpImminenti"));
    w.btnOKClick();
    EXPECT_EQ(dialogs.modalsRun.size(), 3u);
}

// ---- Card ---------------------------------------------------------------

// The card's own rules beyond the order of its checks.
TEST_F(ScadenzarioTest, SaveBuildsDateAndTimeAndRefusesWhatCannotBeStored) {
    open("2024");
    ASSERT_TRUE(showActive(w));
    struct Case {
        const char* what;
        std::function<void()> change;
        Message said;
    };
    const QString noDate =
        S("Attenzione: la data 31/02/2024 non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una "
          "data valida.");
    const Message badAmount{MessageKind::Warning, InvalidValuesMessage(S("l'importo"))};
    std::vector<Case> refused = {
        {"a one-character day", [&] { set(Giorno, "5"); },
         {MessageKind::Warning, S("Attenzione: per salvare la scheda è necessario indicare il giorno della scadenza "
                                  "usando due cifre.")}},
        {"31 February", [&] { set(Giorno, "31"), set(Mese, "Febbraio"); }, {MessageKind::Plain, noDate}},
        {"a pasted notice that is no number", [&] { set(Avviso, "1a"); }, {MessageKind::Warning, kAvvisoRequired}},
        {"a pasted notice too long for its field", [&] { set(Avviso, "1234"); },
         {MessageKind::Warning, kAvvisoRequired}},
        // The month's list is exact-case, at Save as on leaving it.
        {"a pasted month in another case", [&] { pasteInto(w.form().combo(Mese), S("marzo")); },
         {MessageKind::Warning, kMonthFromListMessage}},
        {"an amount too long for its field",
         [&] {
             w.form().edit(Costo)->setFocus();
             w.form().edit(Costo)->setText(kTooLongAmount);
         },
         badAmount},
    };
    for (const QString& amount : kNotAmounts) {
        refused.push_back({"a pasted amount that is no number, saved while typed",
                           [&, amount] { pasteInto(w.form().edit(Costo), amount); }, badAmount});
    }
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        w.card().newCard();
        fillValid();
        c.change();
        dialogs.messages.clear();
        save();
        EXPECT_EQ(dialogs.messages, std::vector<Message>{c.said});
        EXPECT_FALSE(QFile::exists(path(S("2024.sca"))));
    }
    // Notice 0, an empty amount, no flags: stored as the card builds them.
    w.card().newCard();
    fillValid();
    set(Avviso, "0");
    set(Costo, "");
    dialogs.messages.clear();
    save();
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Information, kSavedMessage}}));
    EXPECT_EQ(w.position()->text(), S("1"));
    const RecordBuffer r = storedAppointment("2024", 1);
    EXPECT_EQ(r.text(Data), S("05/03/2024"));
    EXPECT_EQ(r.text(Ora), S("09:30"));
    EXPECT_EQ(r.text(Anno), S("2024"));
    EXPECT_EQ(r.text(Avviso), S("0"));
    EXPECT_EQ(r.text(Costo), S("0,00"));
    EXPECT_EQ(r.text(DaConfermare), S("No"));
    EXPECT_EQ(r.text(Effettuata), S("No"));
}

// A loaded record is overwritten in place; after Duplica it is appended.
TEST_F(ScadenzarioTest, SaveOverwritesTheLoadedRecordAndDuplicateAppends) {
    QList<AppointmentFields> year;
    for (int i = 1; i <= 7; ++i) year << deadline(S("0%1/03/2024").arg(i), S("10:00"), S("2"), S("causa %1").arg(i));
    year[6][Pagatore] = S("Verdi Anna");
    year[6][CodFisc] = S("VRDNNA70A41H501X");
    year[6][Costo] = S("12,3");  // another program's amount, not touched here
    year[6][DaConfermare] = S("Sì");
    writeAppointments("2024", year);
    open("2024");
    w.commands().last->click();
    ASSERT_EQ(w.position()->text(), S("7"));
    EXPECT_TRUE(check(DaConfermare)->isChecked());
    set(Note, "richiamare");
    dialogs.messages.clear();
    save();
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Information, kUpdatedMessage}}));
    EXPECT_EQ(storedAppointment("2024", 7).text(Note), S("richiamare"));
    EXPECT_EQ(storedAppointment("2024", 7).text(Costo), S("12,3"));

    dialogs.messages.clear();
    w.commands().duplicate->click();
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Information, kDuplicatedMessage}}));
    EXPECT_EQ(w.position()->text(), QString());
    EXPECT_EQ(text(Giorno), QString());
    EXPECT_EQ(text(Mese), QString());
    EXPECT_EQ(text(OreApp), S("00"));
    EXPECT_EQ(text(MinutiApp), S("00"));
    EXPECT_EQ(text(Pagatore), S("Verdi Anna"));
    EXPECT_EQ(text(Costo), S("12,3"));
    EXPECT_TRUE(check(DaConfermare)->isChecked());
    set(Giorno, "20");
    set(Mese, "Aprile");
    dialogs.messages.clear();
    save();
    EXPECT_EQ(dialogs.messages, (std::vector<Message>{{MessageKind::Information, kSavedMessage}}));
    EXPECT_EQ(w.position()->text(), S("8"));
    EXPECT_EQ(storedAppointment("2024", 8).text(Data), S("20/04/2024"));
    EXPECT_EQ(storedAppointment("2024", 8).text(Ora), S("00:00"));
}

// A flag that is neither "Sì" nor "No" loads unticked, so the next save
// does not carry the previous card's tick into this record.
TEST_F(ScadenzarioTest, AForeignFlagLoadsUnticked) {
    AppointmentFields ticked = deadline(S("05/03/2024"), S("10:00"), S("1"));
    ticked[DaConfermare] = S("Sì");
    ticked[Effettuata] = S("Sì");
    AppointmentFields foreign = ticked;
    foreign[DaConfermare] = S("si");
    foreign[Effettuata] = QString();
    writeAppointments("2024", {ticked, foreign});
    open("2024");
    w.commands().first->click();
    ASSERT_TRUE(check(DaConfermare)->isChecked());
    w.commands().next->click();
    EXPECT_FALSE(check(DaConfermare)->isChecked());
    EXPECT_FALSE(check(Effettuata)->isChecked());
}

// The pickers hand their choice back through the registries: the customer
// fills six fields, the staff picker the agent or the operator. A value
// longer than its field is cut when the record is stored.
TEST_F(ScadenzarioTest, ThePickersHandBackIntoTheCard) {
    QStringList asked;
    for (const QString& picker : {PickerWindow::TrovaClienti, PickerWindow::TrovaIstruttori}) {
        PickerOpeners::registerTarget(picker, [picker, &asked](const PickerRequest& r) {
            asked << picker + QLatin1Char(' ') + r.marker;
        });
    }
    open("2024");
    w.form().button(S("impPag"))->click();
    w.form().button(S("impAgente"))->click();
    w.form().button(S("impOperatore"))->click();
    EXPECT_EQ(asked, (QStringList{S("frmTrovaClienti scadenzario"), S("frmTrovaIstruttori scadenzario"),
                                  S("frmTrovaIstruttori scadenzario_op")}));
    PickerOpeners::unregisterTarget(PickerWindow::TrovaClienti);
    PickerOpeners::unregisterTarget(PickerWindow::TrovaIstruttori);

    RecordBuffer customer(kCustomerLayout);
    customer.setText(customer::Cliente, S("Bianchi Luisa"));
    customer.setText(customer::CodFisc, S("BNCLSU75B52F205Z"));
    customer.setText(customer::Zona, S("Nord"));
    customer.setText(customer::Questioni, QString(60, QLatin1Char('q')));
    customer.setText(customer::TelCel, S("3331234567"));
    customer.setText(customer::Recapito, S("sera"));
    customer.setText(customer::Note, S("non copiata"));
    ASSERT_TRUE(CustomerPickTargets::handBack(S(" scadenzario "), {customer, 40}));
    EXPECT_EQ(text(Pagatore), S("Bianchi Luisa"));
    EXPECT_EQ(text(CodFisc), S("BNCLSU75B52F205Z"));
    EXPECT_EQ(text(NumTessera), S("Nord"));
    EXPECT_EQ(text(Carica), QString(60, QLatin1Char('q')));
    EXPECT_EQ(text(TelCel), S("3331234567"));
    EXPECT_EQ(text(Recapito), S("sera"));
    EXPECT_EQ(text(Note), QString());
    EXPECT_EQ(w.position()->text(), QString()) << "a picker sets no position";

    RecordBuffer staff(kStaffLayout);
    staff.setText(staff::Cognome, S(" Neri "));
    staff.setText(staff::Nome, S("Ugo"));
    ASSERT_TRUE(StaffPickTargets::handBack(Marker::Scadenzario, {staff, 3}));
    staff.setText(staff::Cognome, S("Gialli"));
    ASSERT_TRUE(StaffPickTargets::handBack(Marker::ScadenzarioOp, {staff, 4}));
    EXPECT_EQ(text(Beneficiario), S("Neri Ugo"));
    EXPECT_EQ(text(Anticipi), S("Gialli Ugo"));

    fillValid();
    set(Pagatore, "Bianchi Luisa");
    save();
    EXPECT_EQ(storedAppointment("2024", 1).text(Carica), QString(50, QLatin1Char('q')));
}

// The card prints as it is shown, saved or not: a new card prints empty
// values, the time 00:00 and "No" twice.
TEST_F(ScadenzarioTest, PrintAndPreviewTakeTheCardAsShown) {
    FakePrinting printing;
    open("2024");
    child<QAbstractButton>(w, "cmdStampa")->click();
    check(Effettuata)->setChecked(true);
    set(Giorno, "07");
    set(Mese, "Luglio");
    set(Pagatore, " Verdi ");
    child<QAbstractButton>(w, "cmdImporta")->click();
    ASSERT_EQ(printing.jobs.size(), 2u);
    EXPECT_FALSE(printing.jobs[0].preview);
    EXPECT_TRUE(printing.jobs[1].preview);
    const ReportPage& blank = printing.jobs[0].doc.pages[0];
    EXPECT_EQ(blank.text(S("txtTitolo")), S("SCHEDA SCADENZA O APPUNTAMENTO"));
    EXPECT_EQ(blank.text(S("titCampo01")), S("Data scadenza:"));
    EXPECT_EQ(blank.text(S("txtCampo01")), S("  2024"));
    EXPECT_EQ(blank.text(S("txtCampo02")), S("00:00"));
    EXPECT_EQ(blank.text(S("txtCampo16")), S("0,00"));
    EXPECT_EQ(blank.text(S("titCampo19")), S("Appuntamento da confermare:"));
    EXPECT_EQ(blank.text(S("txtCampo19")), S("No"));
    EXPECT_EQ(blank.text(S("txtCampo20")), S("No"));
    for (const char* n : {"21", "24"}) {
        EXPECT_EQ(blank.text(S("titCampo") + S(n)), S(" "));
        EXPECT_EQ(blank.text(S("txtCampo") + S(n)), S(" "));
    }
    EXPECT_EQ(blank.text(S("txtCalce")), S("Stampa eseguita in data 05/03/2024 alle ore 14:05:09"));
    const ReportPage& shown = printing.jobs[1].doc.pages[0];
    EXPECT_EQ(shown.text(S("txtCampo01")), S("07 Luglio 2024"));
    EXPECT_EQ(shown.text(S("txtCampo04")), S("Verdi"));
    EXPECT_EQ(shown.text(S("txtCampo20")), S("Sì"));
    EXPECT_EQ(w.findChild<QWidget*>(S("cmdPDF")), nullptr) << "no PDF on this card";
}

// Each command opens its window fresh over the card, given the open year.
TEST_F(ScadenzarioTest, TheCommandsOpenTheirWindows) {
    open("2024");
    expectDialog(dialogs, S("frmTrovaScadenzario"), [](QDialog& d) {
        EXPECT_EQ(static_cast<SearchWindow&>(d).marker(), S("Scadenzario"));
    });
    child<QAbstractButton>(w, "cmdTrova")->click();
    const std::pair<const char*, const char*> lists[] = {{"cmdDaConfermare", "frmDaConfermare"},
                                                         {"cmdDaEffettuare", "frmConfermati"},
                                                         {"cmdEffettuate", "frmNonConfermati"},
                                                         {"cmdEsporta", "frmExpScadenzario"}};
    for (const auto& [command, window] : lists) {
        expectDialog(dialogs, S(window), [window = window](QDialog& d) {
            EXPECT_EQ(d.windowFlags() & Qt::WindowCloseButtonHint, Qt::WindowFlags()) << window;
        });
        child<QAbstractButton>(w, command)->click();
    }
    EXPECT_EQ(dialogs.modalsRun.size(), 5u);
    EXPECT_EQ(w.unconnected(), QStringList());
}

TEST_F(ScadenzarioTest, HintsAndHelpAreTheSchedulesOwn) {
    open("2024");
    const std::pair<const char*, const char*> hints[] = {
        {"cmdImporta", "Visualizza l'anteprima di stampa."},
        {"cmdDaEffettuare", "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."},
        {"impPag", "Importa i dati dall'archivio degli clienti."},
        {"chkEffettuata", "Spunta questa casella per annotare che il pagamento è stata effettuato."},
    };
    EXPECT_EQ(w.status()->text(), S("Pronto per archiviare una nuova scheda..."));
    for (const auto& [name, hint] : hints) {
        QWidget* control = w.findChild<QWidget*>(S(name));
        ASSERT_TRUE(control) << name;
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(control, &enter);
        EXPECT_EQ(w.status()->text(), S(hint)) << name;
    }
    // The two staff pictures share a hint; screen readers tell them apart.
    EXPECT_NE(w.form().button(S("impAgente"))->accessibleName(), w.form().button(S("impOperatore"))->accessibleName());
    EXPECT_EQ(TfrmScadenzario::helpTopic().paragraphs.size(), 11);
    for (QAbstractButton* help : {static_cast<QAbstractButton*>(start().imgGuida), w.cmdGuida()}) {
        dialogs.modalScripts.push_back([](QDialog& viewer) {
            EXPECT_EQ(child<QLabel>(viewer, "lblTitolo")->text(), S("Applicazione Scadenzario e Appuntamenti."));
            return int(QDialog::Rejected);
        });
        help->click();
    }
}

// Start-up puts the window under the schedule tile; the menu's opening shows
// the start screen; freeing it withdraws its hand-backs.
TEST_F(SeamTest, ScadenzarioWindowRegistersUnderTheScheduleTile) {
    CreateScadenzarioWindow();
    const std::unique_ptr<void, void (*)(void*)> destroy(frmScadenzario, [](void*) { DestroyScadenzarioWindow(); });
    ASSERT_TRUE(frmScadenzario);
    const ModuleWindow* module = moduleWindow(ModuleTile::Scadenzario);
    ASSERT_TRUE(module);
    EXPECT_EQ(module->window, frmScadenzario);
    frmScadenzario->startScreen().txtAnno->setText(QStringLiteral("2023"));
    frmScadenzario->btnApriClick();
    EXPECT_TRUE(module->openedWithHeadStart) << "the tile's click hands over the count it began";
    module->openedFromMenu();
    EXPECT_TRUE(frmScadenzario->cardPanel()->isHidden());
    EXPECT_EQ(frmScadenzario->startScreen().txtAnno->text(), QStringLiteral("2024"));
    for (const QString& marker : {Marker::ScadenzarioCard}) EXPECT_TRUE(SchedulePickTargets::has(marker));
    EXPECT_TRUE(CustomerPickTargets::has(Marker::Scadenzario));
    EXPECT_TRUE(StaffPickTargets::has(Marker::Scadenzario));
    EXPECT_TRUE(StaffPickTargets::has(Marker::ScadenzarioOp));
    DestroyScadenzarioWindow();
    EXPECT_EQ(frmScadenzario, nullptr);
    EXPECT_EQ(moduleWindow(ModuleTile::Scadenzario), nullptr);
    EXPECT_FALSE(SchedulePickTargets::has(Marker::ScadenzarioCard));
    EXPECT_FALSE(CustomerPickTargets::has(Marker::Scadenzario));
    EXPECT_FALSE(StaffPickTargets::has(Marker::ScadenzarioOp));
}

}  // namespace
}  // namespace qv::test
