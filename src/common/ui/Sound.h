#pragma once
// The sound seam: the schedule's warning sound. The real one plays a file
// through Qt Multimedia in the background; tests put a double in its place
// that records what was asked.
#include <QPointer>
#include <QString>

class QMediaPlayer;

namespace qv {

class Sound {
public:
    virtual ~Sound() = default;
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

// The real player: QMediaPlayer with its audio output, on the GStreamer
// backend. Loading is asynchronous: play() asks, and the sound starts once the
// file is loaded.
class MediaSound final : public Sound {
public:
    MediaSound() = default;
    ~MediaSound() override;
    MediaSound(const MediaSound&) = delete;
    MediaSound& operator=(const MediaSound&) = delete;

    void play(const QString& path) override;
    void stop() override;

    // What the player does now: for tests and the hand test.
    bool hasPlayer() const { return !player_.isNull(); }
    bool waitingToPlay() const { return pending_; }
    bool playing() const;

private:
    void ensurePlayer();

    QPointer<QMediaPlayer> player_;  // made at the first sound, freed with the application
    bool pending_ = false;           // play once the file is loaded
};

}  // namespace qv
