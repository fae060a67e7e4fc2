// The sound seam and its real player, loaded from its own library on first use.
#include "common/ui/media/SoundLoader.h"

#include <QMetaObject>

#include <exception>

#include "common/platform/ProgramLibrary.h"
#include "common/platform/SeamSlot.h"
#include "common/platform/ThreadStart.h"

namespace qv {

SoundPlayerMaker LoadSoundPlayer(const QString& path) {
    return reinterpret_cast<SoundPlayerMaker>(LoadLibraryFile(path, kSoundPlayerMaker).entry);
}

LibrarySound::LibrarySound() = default;

LibrarySound::LibrarySound(Loader loader) : loader_(std::move(loader)) {}

LibrarySound::~LibrarySound() {
    if (loading_.joinable()) loading_.join();
}

void LibrarySound::prepare(const QString& path) {
    if (player_) {
        player_->prepare(path);
        return;
    }
    toPrepare_ = path;
    load();
}

void LibrarySound::play(const QString& path) {
    if (player_) {
        player_->play(path);
        return;
    }
    toPlay_ = path;
    load();
}

void LibrarySound::stop() {
    toPlay_.clear();
    if (player_) player_->stop();
}

void LibrarySound::load() {
    if (state_ != State::NotLoaded) return;
    state_ = State::Loading;
    try {
        // The path is taken here, on the GUI thread, not by the loading thread.
        if (!loader_) loader_ = [path = ProgramLibraryPath(kSoundPlayerLibrary)] { return LoadSoundPlayer(path); };
        loading_ = NewThread([this] {
            SoundPlayerMaker make = nullptr;
            try {
                make = loader_();
            } catch (const std::exception&) {  // no library: no sound, as without a file
            }
            QMetaObject::invokeMethod(&receiver_, [this, make] { loaded(make); }, Qt::QueuedConnection);
        });
    } catch (const std::exception&) {
        // No thread to be had (or no memory for one): no sound. The library is
        // not loaded here instead: Qt Multimedia's back end would want threads
        // of its own and abort the program without them.
        loaded(nullptr);
    }
}

void LibrarySound::loaded(SoundPlayerMaker make) {
    if (loading_.joinable()) loading_.join();  // it has sent this, its last act
    state_ = State::Loaded;
    if (make) player_.reset(make());
    if (!player_) return;  // no player: nothing plays, as on a machine without audio
    if (!toPrepare_.isEmpty()) player_->prepare(std::exchange(toPrepare_, QString()));
    if (!toPlay_.isEmpty()) player_->play(std::exchange(toPlay_, QString()));
}

namespace {
using Slot = SeamSlot<Sound, LibrarySound>;
}  // namespace

Sound& sound() { return Slot::get(); }
void setSound(Sound* sound) { Slot::set(sound); }

}  // namespace qv
