// The real warning-sound player on a machine that may have no audio device
// (the tests' machine): a missing file reads and plays nothing; our own sound
// is decoded whole into memory once, plays or stays silent without hanging,
// and stop stops; something that is not a sound fails quietly.
#include <QFile>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "common/ui/Sound.h"
#include "support/Fakes.h"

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

}  // namespace
}  // namespace qv::test
