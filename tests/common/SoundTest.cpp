// The real warning-sound player on a machine that may have no audio device
// (the tests' machine): a missing file reads and plays nothing; our own sound
// is decoded whole into memory once, plays or stays silent without hanging,
// and stop stops; something that is not a sound fails quietly. Its library
// is loaded off the GUI thread, and the program may end meanwhile.
#include <QFile>
#include <QThread>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

#include "common/ui/media/SoundLoader.h"
#include "common/ui/media/player/MediaSound.h"
#include "support/Fakes.h"
#include "support/FreshProcess.h"

namespace qv::test {
namespace {

class SoundTest : public SeamTest {};

// Long enough for the file to be read on a busy machine.
constexpr int kSafetyNetMs = 60000;

TEST_F(SoundTest, AMissingFilePlaysNothing) {
    MediaSound player;
    player.prepare(path(QStringLiteral("Avviso.mp3")));
    player.play(path(QStringLiteral("Avviso.mp3")));
    EXPECT_FALSE(player.decoding());
    EXPECT_FALSE(player.waitingToPlay());
    EXPECT_EQ(player.readyMilliseconds(), 0);
    player.stop();
}

TEST_F(SoundTest, OurSoundIsReadOnceAndPlaysOrFailsQuietlyAndStops) {
    const QString sound = qEnvironmentVariable("QV_PROGRAM_DIR") + QStringLiteral("/Avviso.mp3");
    ASSERT_TRUE(QFile::exists(sound)) << "the build puts Avviso.mp3 in the program folder";
    MediaSound player;
    player.prepare(sound);
    EXPECT_TRUE(player.decoding()) << "prepare() returns while the file is read";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player.decoding(); }, kSafetyNetMs));
    // The whole chime (1.5 s) is in memory before the first play asks for it.
    EXPECT_NEAR(double(player.readyMilliseconds()), 1500.0, 60.0);

    // Each opening of the schedule plays it from the start, from memory:
    // nothing is read again, and without an audio device nothing plays.
    for (int showing = 0; showing < 2; ++showing) {
        player.play(sound);
        EXPECT_FALSE(player.decoding());
        EXPECT_FALSE(player.waitingToPlay());
        player.stop();
        EXPECT_FALSE(player.playing());
    }

    // Something that is not a sound at all.
    QFile bad(path(QStringLiteral("Rotto.mp3")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a sound");
    bad.close();
    player.play(bad.fileName());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player.decoding() && !player.waitingToPlay(); }, kSafetyNetMs));
    EXPECT_FALSE(player.playing());
}

// What the player made from a test's "library" was asked, in order.
QStringList asked;
bool madeOnGuiThread = false;

class LoggingSound : public Sound {
public:
    LoggingSound() { madeOnGuiThread = QThread::currentThread() == qApp->thread(); }
    void prepare(const QString& path) override { asked << QStringLiteral("prepare ") + path; }
    void play(const QString& path) override { asked << QStringLiteral("play ") + path; }
    void stop() override { asked << QStringLiteral("stop"); }
};
Sound* makeLoggingSound() { return new LoggingSound; }

// The library's loading is held until the test lets it go; prepare, play and
// stop meanwhile return at once, and what is still wanted once the library is
// there is done on the GUI thread, in order.
TEST_F(SoundTest, WhatIsAskedWhileThePlayerLoadsIsDoneOnceItIsThere) {
    const struct {
        const char* what;
        void (*ask)(Sound&);
        QStringList done;
    } cases[] = {
        {"prepare and play", [](Sound& s) { s.prepare(QStringLiteral("a")); s.play(QStringLiteral("a")); },
         {QStringLiteral("prepare a"), QStringLiteral("play a")}},
        {"play, then stop", [](Sound& s) { s.play(QStringLiteral("a")); s.stop(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        asked.clear();
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> loadedOffGuiThread = false;
        LibrarySound player([&]() -> SoundPlayerMaker {
            loadedOffGuiThread = QThread::currentThread() != qApp->thread();
            released.wait_for(std::chrono::seconds(kSafetyNetMs / 1000));
            return &makeLoggingSound;
        });
        c.ask(player);
        EXPECT_TRUE(player.loading());
        QCoreApplication::processEvents();
        EXPECT_TRUE(asked.isEmpty());
        release.set_value();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !player.loading(); }, kSafetyNetMs));
        EXPECT_TRUE(loadedOffGuiThread);
        EXPECT_TRUE(madeOnGuiThread);
        EXPECT_EQ(asked, c.done);
        // From now on straight to the player.
        player.play(QStringLiteral("b"));
        EXPECT_EQ(asked.last(), QStringLiteral("play b"));
    }
}

// No library: nothing plays and nothing is said, then or later.
TEST_F(SoundTest, WithoutItsLibraryNothingPlays) {
    LibrarySound player([] { return SoundPlayerMaker(nullptr); });
    player.play(path(QStringLiteral("Avviso.mp3")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player.loading(); }, kSafetyNetMs));
    player.play(path(QStringLiteral("Avviso.mp3")));
    player.stop();
    EXPECT_FALSE(player.loading());
}

// The program ends while the player's library is still being loaded: it
// neither hangs nor crashes. Here the loading goes on only once the
// application has gone, and the real library is loaded then.
TEST(SoundLoading, ThePlayerStillLoadingWhenTheProgramEnds) {
    if (!InFreshProcess()) GTEST_SKIP() << "runs in a process of its own";
    static std::mutex mutex;
    static std::condition_variable gone;
    static bool appGone = false;
    QObject::connect(qApp, &QObject::destroyed, [] {
        const std::lock_guard lock(mutex);
        appGone = true;
        gone.notify_all();
    });
    const QString library = QCoreApplication::applicationDirPath() + QStringLiteral("/") +
                            QLatin1String(kSoundPlayerLibrary);
    // Left to the end of the process, as the program's own player is.
    static LibrarySound player([library] {
        std::unique_lock lock(mutex);
        gone.wait_for(lock, std::chrono::minutes(1), [] { return appGone; });
        return LoadSoundPlayer(library);
    });
    player.prepare(qEnvironmentVariable("QV_PROGRAM_DIR") + QStringLiteral("/Avviso.mp3"));
    EXPECT_TRUE(player.loading());
}

TEST(SoundLoading, TheProgramEndsWhileThePlayerLoads) {
    EXPECT_TRUE(RunInFreshProcess("SoundLoading.ThePlayerStillLoadingWhenTheProgramEnds"));
}

}  // namespace
}  // namespace qv::test
