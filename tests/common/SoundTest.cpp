// The real warning-sound player on a machine that may have no audio device
// (the tests' machine): a missing file plays nothing and makes no player; our
// own sound loads and plays, or fails quietly, without hanging; stop stops.
#include <QElapsedTimer>
#include <QFile>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "common/ui/Sound.h"
#include "support/Fakes.h"

namespace qv::test {
namespace {

class SoundTest : public SeamTest {};

TEST_F(SoundTest, AMissingFilePlaysNothing) {
    MediaSound player;
    player.play(path(QStringLiteral("Avviso.mp3")));
    EXPECT_FALSE(player.hasPlayer());
    EXPECT_FALSE(player.waitingToPlay());
    player.stop();
}

TEST_F(SoundTest, OurSoundPlaysOrFailsQuietlyAndStops) {
    const QString sound = qEnvironmentVariable("QV_PROGRAM_DIR") + QStringLiteral("/Avviso.mp3");
    ASSERT_TRUE(QFile::exists(sound)) << "the build puts Avviso.mp3 in the program folder";
    MediaSound player;
    QElapsedTimer t;
    t.start();
    player.play(sound);
    EXPECT_LT(t.elapsed(), 2000) << "play() does not wait for the sound";
    EXPECT_TRUE(player.hasPlayer());
    // Loaded and playing, or given up for want of a device: either way soon.
    QTest::qWaitFor([&] { return player.playing() || !player.waitingToPlay(); }, 10000);
    EXPECT_FALSE(player.waitingToPlay());
    player.stop();
    EXPECT_FALSE(player.playing());
    // A second time from the start, as each opening of the schedule does.
    player.play(sound);
    QTest::qWaitFor([&] { return player.playing() || !player.waitingToPlay(); }, 10000);
    player.stop();
    EXPECT_FALSE(player.playing());
    // Something that is not a sound at all.
    QFile bad(path(QStringLiteral("Rotto.mp3")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a sound");
    bad.close();
    player.play(bad.fileName());
    QTest::qWaitFor([&] { return !player.waitingToPlay(); }, 10000);
    EXPECT_FALSE(player.waitingToPlay());
    EXPECT_FALSE(player.playing());
}

}  // namespace
}  // namespace qv::test
