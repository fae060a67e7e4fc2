#pragma once
// The sound seam: the schedule's warning sound. The real one plays a file
// through Qt Multimedia in the background; tests put a double in its place
// that records what was asked.
#include <QString>

namespace qv {

class Sound {
public:
    virtual ~Sound() = default;
    // Gets the file ready to play at once, while the program goes on.
    virtual void prepare(const QString& path) = 0;
    // Plays the file once, from its start, while the program goes on; a
    // missing or unplayable file, or a machine with no audio device, plays
    // nothing and says nothing.
    virtual void play(const QString& path) = 0;
    // Stops the sound that is playing or about to play; nothing otherwise.
    virtual void stop() = 0;
};

Sound& sound();
// nullptr goes back to the real player.
void setSound(Sound* sound);

// The real player (common/ui/media/player) is built as a library of its own, kept
// beside the executable and loaded on a thread of its own at the first
// prepare or play (SoundLoader.h): Qt Multimedia and the twenty audio and
// network libraries under it stay out of the program's start-up and off the
// GUI thread. Without that library nothing plays, as on a machine with no
// audio device. The library makes its player through this C function, which
// returns a new player the caller owns.
inline constexpr char kSoundPlayerLibrary[] = "libqv_sound_player.so";
inline constexpr char kSoundPlayerMaker[] = "qv_new_media_sound";
using SoundPlayerMaker = Sound* (*)();

}  // namespace qv
