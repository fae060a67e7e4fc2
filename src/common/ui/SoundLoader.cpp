// The sound seam and its real player, loaded from its own library on first use.
#include <memory>

#include "common/ProgramLibrary.h"
#include "common/SeamSlot.h"
#include "common/ui/Sound.h"

namespace qv {

namespace {

// Stands for the real player until it is needed: the first prepare or play
// loads the player's library; stop before that has nothing to stop.
class LoadedSound final : public Sound {
public:
    void prepare(const QString& path) override {
        if (Sound* real = player()) real->prepare(path);
    }
    void play(const QString& path) override {
        if (Sound* real = player()) real->play(path);
    }
    void stop() override {
        if (player_) player_->stop();
    }

private:
    Sound* player() {
        if (!tried_) {
            tried_ = true;
            load();
        }
        return player_.get();
    }
    void load() {
        // Never unloaded: the player's objects live until the program ends.
        using Maker = Sound* (*)();
        auto make = reinterpret_cast<Maker>(LoadProgramLibrary(kSoundPlayerLibrary, kSoundPlayerMaker).entry);
        if (make) player_.reset(make());
    }

    std::unique_ptr<Sound> player_;
    bool tried_ = false;
};

using Slot = SeamSlot<Sound, LoadedSound>;

}  // namespace

Sound& sound() { return Slot::get(); }
void setSound(Sound* sound) { Slot::set(sound); }

}  // namespace qv
