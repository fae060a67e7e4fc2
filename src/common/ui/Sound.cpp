#include "common/ui/Sound.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include "common/SeamSlot.h"

namespace qv {

namespace {
using Slot = SeamSlot<Sound, MediaSound>;
}  // namespace

Sound& sound() { return Slot::get(); }
void setSound(Sound* sound) { Slot::set(sound); }

MediaSound::~MediaSound() { delete player_.data(); }

void MediaSound::ensurePlayer() {
    if (player_) return;
    // The FFmpeg backend crashes on a machine without an audio device; the
    // GStreamer one reports an error and goes on. Chosen before the first
    // player makes Qt pick its backend.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Owned by the application, so it goes before the application does.
    player_ = new QMediaPlayer(QCoreApplication::instance());
    player_->setAudioOutput(new QAudioOutput(player_));
    QObject::connect(player_, &QMediaPlayer::mediaStatusChanged, player_, [this](QMediaPlayer::MediaStatus status) {
        if (!pending_) return;
        if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) {
            pending_ = false;
            player_->play();
        } else if (status == QMediaPlayer::InvalidMedia) {
            pending_ = false;
        }
    });
    // An unreadable file or no audio device: nothing is played, nothing said.
    QObject::connect(player_, &QMediaPlayer::errorOccurred, player_, [this] { pending_ = false; });
}

void MediaSound::play(const QString& path) {
    stop();
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return;
    ensurePlayer();
    pending_ = true;
    // Setting the same source again would load nothing new and so never say
    // it is loaded: the source is emptied first.
    player_->setSource(QUrl());
    player_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    if (pending_ && (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)) {
        pending_ = false;
        player_->play();
    }
}

void MediaSound::stop() {
    pending_ = false;
    if (player_ && player_->playbackState() != QMediaPlayer::StoppedState) player_->stop();
}

bool MediaSound::playing() const { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }

}  // namespace qv
