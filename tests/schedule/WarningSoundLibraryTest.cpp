// The schedule when the warning sound's player cannot be loaded: whatever
// stands in its library's place, the start screen opens with its count and
// nothing plays. Each case in a child process of its own, so that a FIFO in
// the library's place cannot hold the suite.
#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include "ScheduleFiles.h"
#include "common/ui/media/SoundLoader.h"
#include "common/ui/window/ImageButton.h"
#include "schedule/Scadenzario.h"
#include "schedule/ScheduleStartScreen.h"
#include "support/Fakes.h"
#include "support/ProgramLibraries.h"
#include "support/Widgets.h"

namespace qv::test {
namespace {

class WarningSoundLibraryTest : public SeamTest {};

TEST_F(WarningSoundLibraryTest, TheScheduleOpensAndPlaysNothingWithoutAUsablePlayer) {
    ForEachLibraryPlant(kSoundPlayerLibrary, [this](const LibraryPlant&, const QString&) {
        setSound(nullptr);  // the real sound, which loads its player at first use
        const auto fake = qScopeGuard([this] { setSound(&sound); });
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("QV_PROGRAM_DIR") + QStringLiteral("/Avviso.mp3"),
                                path(QStringLiteral("Avviso.mp3"))));
        writeAppointments("2024", {deadline(QStringLiteral("05/03/2024"), QStringLiteral("09:00"), QStringLiteral("0"))});
        TfrmScadenzario w;
        w.openedFromMenu();
        ASSERT_TRUE(showActive(w));
        EXPECT_FALSE(w.startScreen().imgPresenti->isHidden()) << "today's deadline is announced";
        EXPECT_TRUE(dialogs.messages.empty());
        // The player is loaded off the GUI thread: the window never waits for it.
        const auto* real = dynamic_cast<const LibrarySound*>(&qv::sound());
        ASSERT_TRUE(real);
        ASSERT_TRUE(QTest::qWaitFor([real] { return !real->loading(); }, 60000));
        EXPECT_FALSE(real->hasPlayer()) << "no player: nothing plays";
        w.close();
    });
}

}  // namespace
}  // namespace qv::test
