#pragma once
// The sound seam: the schedule's warning sound. The real one plays a file
// through Qt Multimedia in the background; tests put a double in its place
// that records what was asked.
#include <QAudioFormat>
#include <QByteArray>
#include <QDateTime>
#include <QPointer>
#include <QString>

class QAudioDecoder;
class QAudioSink;
class QBuffer;
class QFileInfo;

namespace qv {

class Sound {
public:
    virtual ~Sound() = default;
    // Gets the file ready to play at once, while the program goes on; for the
    // window that will play it, once it has shown what it shows first.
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

// The real player is built as a library of its own, kept beside the
// executable and loaded at the first prepare or play: Qt Multimedia and the
// twenty audio and network libraries under it stay out of the program's
// start-up. Without that library nothing plays, as on a machine with no
// audio device. The library makes its player through this C function, which
// returns a new MediaSound the caller owns.
inline constexpr char kSoundPlayerLibrary[] = "libqv_sound_player.so";
inline constexpr char kSoundPlayerMaker[] = "qv_new_media_sound";

// The real player. The file is decoded once, in the background (GStreamer),
// and kept in memory; each play sends it whole to the audio output
// (PulseAudio), as a plain stream. A media player started on an idle output
// lost most of the first sound: its clock ran before the output did.
class MediaSound final : public Sound {
public:
    MediaSound() = default;
    ~MediaSound() override;
    MediaSound(const MediaSound&) = delete;
    MediaSound& operator=(const MediaSound&) = delete;

    void prepare(const QString& path) override;
    void play(const QString& path) override;
    void stop() override;

    // What the player does now: for tests and the hand test.
    bool decoding() const { return !decoder_.isNull(); }
    bool waitingToPlay() const { return pending_; }
    bool playing() const;
    // The length of the decoded sound in memory, 0 when there is none.
    qint64 readyMilliseconds() const;

private:
    // Which file the sound in memory came from: a file changed since is read again.
    struct Stamp {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QFileInfo& file);
    void decode(const Stamp& stamp);
    void decoded();
    void startOutput();
    void releaseOutput();

    QPointer<QAudioDecoder> decoder_;  // while a file is being read
    Stamp decoding_;
    QByteArray incoming_;
    QAudioFormat incomingFormat_;

    Stamp ready_;  // the sound in memory
    QByteArray pcm_;
    QAudioFormat format_;

    QPointer<QAudioSink> output_;  // while a sound is playing or draining
    QPointer<QBuffer> source_;     // reads pcm_ for the output
    bool pending_ = false;         // play once the file is decoded
};

}  // namespace qv
