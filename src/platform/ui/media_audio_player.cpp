#include "platform/ui/media_audio_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <qcoro/qcorosignal.h>

// The sounds sit in pos_core's resources; a static library's resources register only when asked.
static void registerSoundResources() {
    Q_INIT_RESOURCE(core_assets);
}

namespace pos {
namespace {

Q_LOGGING_CATEGORY(lcAudio, "pos.audio")

using namespace std::chrono_literals;

const QUrl alertSound(QStringLiteral("qrc:/audio/alert.wav"));
const QUrl appSound(QStringLiteral("qrc:/audio/sound.mp3"));

} // namespace

MediaPlayback::MediaPlayback(const QUrl& source, std::chrono::milliseconds limit)
    : player_(new QMediaPlayer(this)) {
    player_->setAudioOutput(new QAudioOutput(this));
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
            finish();
    });
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) {
                qCInfo(lcAudio) << "cannot play a sound:" << message;
                finish();
            });
    QTimer::singleShot(limit, this, &MediaPlayback::finish);
    player_->setSource(source);
    player_->play();
}

void MediaPlayback::stop() {
    player_->stop();
    finish();
}

void MediaPlayback::finish() {
    if (done_)
        return;
    done_ = true;
    // Reported from the event loop, so that whoever started the sound is already listening.
    QMetaObject::invokeMethod(
        this,
        [this] {
            Q_EMIT finished();
            deleteLater();
        },
        Qt::QueuedConnection);
}

MediaAudioPlayer::MediaAudioPlayer() {
    registerSoundResources();
}

MediaPlayback* MediaAudioPlayer::start(const QUrl& source, std::chrono::milliseconds limit) {
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        qCInfo(lcAudio) << "no audio output; the sound is skipped";
        return nullptr;
    }
    return new MediaPlayback(source, limit);
}

QCoro::Task<> MediaAudioPlayer::playSystemAlert() {
    // The playback outlives this player if need be: it always finishes and deletes itself.
    MediaPlayback* playback = start(alertSound, 5s);
    if (!playback)
        co_return;
    co_await qCoro(playback, &SoundPlayback::finished);
}

QPointer<SoundPlayback> MediaAudioPlayer::playAppSound() {
    return start(appSound, 60s);
}

} // namespace pos
