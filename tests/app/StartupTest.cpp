// The start-up shows the login before anything else: the other windows, the
// clearing of the program folder, the sound player's libraries and the chart's
// come after its first paint, or as soon as something needs them; the sound's
// once the main menu is on the screen.
#include <QDateTime>
#include <QFile>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "app/Avvio.h"
#include "app/WindowSet.h"
#include "common/ui/media/ChartPanel.h"
#include "common/ui/media/MonthlyChart.h"
#include "common/ui/media/Sound.h"
#include "common/ui/media/SoundLoader.h"
#include "common/ui/window/Application.h"
#include "common/ui/window/ModuleWindows.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "support/Fakes.h"
#include "support/FreshProcess.h"
#include "support/HangGuard.h"
#include "support/NoThreads.h"
#include "support/ProgramLibraries.h"

namespace qv::test {
namespace {

class StartupTest : public SeamTest {
protected:
    ~StartupTest() override { DestroyWindowSet(); }
};

// What a writer killed halfway left in the program folder is removed, as
// before, but only once the login has been painted.
TEST_F(StartupTest, LeftoversOfInterruptedWritersGoOnceTheLoginIsPainted) {
    const QString leftover = path(QStringLiteral(".Clienti.xls.new-a1b2c3"));
    {
        QFile file(leftover);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
    }
    StartProgram();
    EXPECT_TRUE(QFile::exists(leftover)) << "no file is touched before the login is painted";
    // Long waits: every window is built after the login, on a machine that may be busy.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmPassword, 60000));
    ASSERT_TRUE(QTest::qWaitFor([] { return frmAvvio != nullptr; }, 60000));
    EXPECT_FALSE(QFile::exists(leftover));
}

// The login's way on before it has been painted: the window it hands over to
// is made there and then.
TEST_F(StartupTest, TheLoginHandsOverBeforeTheRestIsMade) {
    const struct {
        const char* action;
        void (*act)();
        QWidget* (*next)();
    } cases[] = {
        {"Cambia Password", [] { frmPassword->btnCambiaPasswordClick(); },
         []() -> QWidget* { return frmCambiaPassword; }},
        {"the right password", [] { showMainMenu(); }, []() -> QWidget* { return frmAvvio; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        CreateWindowSet();
        ASSERT_EQ(c.next(), nullptr);
        c.act();
        ASSERT_NE(c.next(), nullptr);
        EXPECT_TRUE(c.next()->isVisible());
        DestroyWindowSet();
    }
}

// Taken before any test runs, whatever their order (other tests play sounds
// and open chart windows): what the program's own linking loads at its start.
const bool multimediaLoadedAtStart = loaded("libQt6Multimedia");
const bool chartsLoadedAtStart = loaded("libQt6Charts");

// Qt Multimedia and the audio libraries under it are loaded with the sound
// player, by the first sound, off the GUI thread.
TEST_F(StartupTest, TheAudioLibrariesComeWithTheFirstSound) {
    EXPECT_FALSE(multimediaLoadedAtStart);
    setSound(nullptr);
    qv::sound().prepare(qEnvironmentVariable("QV_PROGRAM_DIR") + QStringLiteral("/Avviso.mp3"));
    const auto* real = dynamic_cast<LibrarySound*>(&qv::sound());
    ASSERT_TRUE(real);
    ASSERT_TRUE(QTest::qWaitFor([real] { return !real->loading(); }, 60000));
    EXPECT_TRUE(loaded(kSoundPlayerLibrary)) << "the build puts the player beside the executable";
    EXPECT_TRUE(loaded("libQt6Multimedia"));
    qv::sound().stop();
}

// In a process of its own: the login, and the windows made once it is
// painted, load neither the sound's libraries nor the chart's; the main menu,
// once on the screen, gets the warning sound ready.
TEST_F(StartupTest, TheLoginLoadsNoSoundNorChartButTheMenuGetsTheSoundReadyAlone) {
    if (!InFreshProcess()) GTEST_SKIP() << "runs in a process of its own";
    setSound(nullptr);
    StartProgram();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmPassword, 60000));
    ASSERT_TRUE(QTest::qWaitFor([] { return frmAvvio != nullptr; }, 60000));
    EXPECT_FALSE(loaded("libQt6Multimedia"));
    EXPECT_FALSE(loaded(kSoundPlayerLibrary));
    EXPECT_FALSE(loaded("libQt6Charts"));
    showMainMenu();
    EXPECT_TRUE(QTest::qWaitFor([] { return loaded(kSoundPlayerLibrary) && loaded("libQt6Multimedia"); }, 60000));
}

TEST_F(StartupTest, TheLoginLoadsNoSoundNorChartButTheMenuGetsTheSoundReady) {
    EXPECT_TRUE(RunInFreshProcess("StartupTest.TheLoginLoadsNoSoundNorChartButTheMenuGetsTheSoundReadyAlone"));
}

// In a process of its own, with no thread to be had once the login is done:
// the player is not loaded at all (Qt Multimedia, with no threads of its own,
// would abort the program), whether the menu or the schedule asks for the
// sound; nothing plays, and the program goes on and quits when asked.
TEST_F(StartupTest, WithNoThreadForTheSoundNothingLoadsAndTheProgramQuitsAlone) {
    if (!InFreshProcess()) GTEST_SKIP() << "runs in a process of its own";
    HangGuard guard("a program with no thread for its sound");
    setSound(nullptr);
    setTermination(nullptr);  // the real one: the program's event loop ends
    StartProgram();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmPassword, 60000));
    ASSERT_TRUE(QTest::qWaitFor([] { return frmAvvio != nullptr; }, 60000));
    const auto* real = dynamic_cast<LibrarySound*>(&qv::sound());
    ASSERT_TRUE(real);
    const NoThreads none;
    showMainMenu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmAvvio, 60000));
    AfterMainMenuPainted();
    qv::sound().play(qEnvironmentVariable("QV_PROGRAM_DIR") + QStringLiteral("/Avviso.mp3"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(real->loading());
    EXPECT_FALSE(real->hasPlayer());
    EXPECT_FALSE(loaded(kSoundPlayerLibrary));
    EXPECT_FALSE(loaded("libQt6Multimedia"));
    QTimer::singleShot(0, [] { terminateApplication(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST_F(StartupTest, WithNoThreadForTheSoundTheProgramGoesOnWithoutIt) {
    EXPECT_TRUE(RunInFreshProcess("StartupTest.WithNoThreadForTheSoundNothingLoadsAndTheProgramQuitsAlone"));
}

// Qt Charts is loaded with the chart's library, by the first chart window,
// which then shows a chart.
TEST_F(StartupTest, TheChartLibrariesComeWithTheFirstChartWindow) {
    EXPECT_FALSE(chartsLoadedAtStart);
    MonthlyChartWindow window(MonthlyChartTexts{}, nullptr);
    EXPECT_TRUE(loaded(kChartViewLibrary)) << "the build puts the chart's library beside the executable";
    EXPECT_TRUE(loaded("libQt6Charts"));
    EXPECT_NE(window.chart(), nullptr);
}

}  // namespace
}  // namespace qv::test
