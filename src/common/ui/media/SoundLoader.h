#pragma once
// The sound seam's real player, made from its own library (kSoundPlayerLibrary)
// loaded on a thread of its own, so that neither the program's start nor the
// window that asks for the first sound waits for Qt Multimedia to load.
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

#include "common/ui/media/Sound.h"

namespace qv {

// Loads the player's library at path; its maker, or null when it cannot be
// loaded. Never unloaded: the player's objects live until the program ends.
SoundPlayerMaker LoadSoundPlayer(const QString& path);

// Stands for the player until its library is loaded: the first prepare or
// play starts the loading and returns; what was asked meanwhile is done on
// the GUI thread once the library is there, where the player is made (its Qt
// Multimedia objects belong to that thread). Without a thread for it the
// library is not loaded at all and nothing plays. Used on the GUI thread only.
class LibrarySound final : public Sound {
public:
    // How the library is loaded, on the loading thread: by default the one
    // in the program's library folder at the first sound; tests give their own.
    using Loader = std::function<SoundPlayerMaker()>;
    LibrarySound();
    explicit LibrarySound(Loader loader);
    // Waits for a loading under way (the program's end meanwhile): a library
    // is never left half loaded by a thread the process no longer waits for.
    ~LibrarySound() override;
    LibrarySound(const LibrarySound&) = delete;
    LibrarySound& operator=(const LibrarySound&) = delete;

    void prepare(const QString& path) override;
    void play(const QString& path) override;
    void stop() override;

    bool loading() const { return state_ == State::Loading; }
    // Once loaded: whether there is a player (none when its library could not be used).
    bool hasPlayer() const { return player_ != nullptr; }

private:
    enum class State { NotLoaded, Loading, Loaded };
    void load();
    void loaded(SoundPlayerMaker make);

    Loader loader_;
    State state_ = State::NotLoaded;
    std::unique_ptr<Sound> player_;
    // Asked before the player was there: done once it is.
    QString toPrepare_;
    QString toPlay_;
    // Receives the loaded library on the GUI thread; goes after the loading
    // thread has been waited for, with anything it sent still queued.
    QObject receiver_;
    std::thread loading_;
};

}  // namespace qv
