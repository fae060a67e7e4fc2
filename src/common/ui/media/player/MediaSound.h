#pragma once
// The real warning-sound player, built only into its own library
// (kSoundPlayerLibrary): the program reaches it through the sound seam.
#include <QAudioFormat>
#include <QByteArray>
#include <QDateTime>
#include <QPointer>
#include <QString>

#include "common/ui/media/Sound.h"

class QAudioDecoder;
class QAudioSink;
class QBuffer;
class QFileInfo;

namespace qv {

// The file is decoded once, in the background (GStreamer), and kept in
// memory; each play sends it whole to the audio output (PulseAudio), as a
// plain stream. A media player started on an idle output lost most of the
// first sound: its clock ran before the output did. Made and used on the GUI
// thread: its Qt Multimedia objects belong to the application.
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
