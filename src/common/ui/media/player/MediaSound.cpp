#include "common/ui/media/player/MediaSound.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>
#include <QUrl>

namespace qv {

namespace {
// A warning sound lasts seconds; a file of hours is cut here rather than held
// whole in memory (64 MB: over six minutes of CD-quality stereo).
constexpr qsizetype kMaxDecodedBytes = 64 * 1024 * 1024;

// The FFmpeg backend crashes on a machine without an audio device; the
// GStreamer one reports an error and goes on. Chosen before the first
// multimedia object makes Qt pick its backend.
void chooseBackend() { qputenv("QT_MEDIA_BACKEND", "gstreamer"); }
}  // namespace

MediaSound::~MediaSound() {
    // Owned by the application, so they go before the application does; here
    // only when the application is still there.
    delete output_.data();
    delete source_.data();
    delete decoder_.data();
}

MediaSound::Stamp MediaSound::stampOf(const QFileInfo& file) {
    return {file.absoluteFilePath(), file.size(), file.lastModified()};
}

void MediaSound::prepare(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return;
    chooseBackend();
    // Opens the connection to the sound server now, not at the first sound.
    QMediaDevices::defaultAudioOutput();
    const Stamp stamp = stampOf(file);
    if (stamp == ready_ || (decoder_ && stamp == decoding_)) return;
    decode(stamp);
}

void MediaSound::play(const QString& path) {
    stop();
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return;
    const Stamp stamp = stampOf(file);
    if (stamp == ready_) {
        startOutput();
        return;
    }
    pending_ = true;
    if (!decoder_ || !(stamp == decoding_)) {
        chooseBackend();
        decode(stamp);
    }
}

void MediaSound::stop() {
    pending_ = false;
    releaseOutput();
}

bool MediaSound::playing() const { return output_ && output_->state() == QAudio::ActiveState; }

qint64 MediaSound::readyMilliseconds() const {
    return pcm_.isEmpty() ? 0 : format_.durationForBytes(qint32(pcm_.size())) / 1000;
}

void MediaSound::decode(const Stamp& stamp) {
    if (decoder_) decoder_->deleteLater();
    decoding_ = stamp;
    incoming_.clear();
    incomingFormat_ = QAudioFormat();
    auto* decoder = new QAudioDecoder(QCoreApplication::instance());
    decoder_ = decoder;
    // A decoder let go may still have a signal on its way: only the current one counts.
    QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [this, decoder] {
        if (decoder_ != decoder) return;
        const QAudioBuffer buffer = decoder->read();
        if (!buffer.isValid()) return;
        incomingFormat_ = buffer.format();
        incoming_.append(buffer.constData<char>(), buffer.byteCount());
        if (incoming_.size() >= kMaxDecodedBytes) {
            decoder->stop();
            decoded();
        }
    });
    QObject::connect(decoder, &QAudioDecoder::finished, decoder, [this, decoder] {
        if (decoder_ == decoder) decoded();
    });
    // Not a sound, unreadable, or no decoder for it: nothing is played, nothing said.
    QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder, [this, decoder] {
        if (decoder_ != decoder) return;
        pending_ = false;
        decoder->deleteLater();
        decoder_.clear();
    });
    decoder->setSource(QUrl::fromLocalFile(stamp.path));
    decoder->start();
}

void MediaSound::decoded() {
    if (!decoder_) return;
    decoder_->deleteLater();
    decoder_.clear();
    if (incoming_.isEmpty() || !incomingFormat_.isValid()) {
        pending_ = false;
        return;
    }
    // The output may be reading the sound this one replaces.
    releaseOutput();
    ready_ = decoding_;
    pcm_ = std::exchange(incoming_, QByteArray());
    format_ = incomingFormat_;
    if (std::exchange(pending_, false)) startOutput();
}

void MediaSound::startOutput() {
    releaseOutput();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || pcm_.isEmpty()) return;  // no audio device: silence
    auto* source = new QBuffer(&pcm_, QCoreApplication::instance());
    source->open(QIODevice::ReadOnly);
    source_ = source;
    auto* output = new QAudioSink(device, format_, QCoreApplication::instance());
    output_ = output;
    QObject::connect(output, &QAudioSink::stateChanged, output, [this, output](QAudio::State state) {
        if (state != QAudio::IdleState) return;
        // All of it is with the sound server, which still plays what it
        // holds: let it go once that has been heard.
        const int heldMs = int(output->format().durationForBytes(int(output->bufferSize())) / 1000);
        QTimer::singleShot(heldMs + 500, output, [this, output] {
            if (output_ == output && output->state() == QAudio::IdleState) releaseOutput();
        });
    });
    output->start(source);
}

void MediaSound::releaseOutput() {
    if (output_) {
        output_->stop();
        output_->deleteLater();
        output_.clear();
    }
    if (source_) {
        source_->deleteLater();
        source_.clear();
    }
}

}  // namespace qv
