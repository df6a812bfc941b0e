#include "platform/ui/media_audio_player.h"

#include "platform/ui/media_sounds.h"
#include "platform/ui/program_module.h"

#include <QLoggingCategory>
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

// The media module, loaded at the first call and kept; null when it cannot be loaded.
MediaSounds* mediaSounds() {
    static MediaSounds* const sounds = []() -> MediaSounds* {
        QString failure;
        const auto entry = reinterpret_cast<MediaSoundsEntry>(
            programModuleEntry(kMediaModuleName, kMediaSoundsEntry, &failure));
        if (!entry) {
            qCWarning(lcAudio) << "the media module cannot be loaded; sounds are skipped:"
                               << failure;
            return nullptr;
        }
        return entry();
    }();
    return sounds;
}

} // namespace

MediaPlayback::MediaPlayback(const QUrl& source, std::chrono::milliseconds limit) {
    QTimer::singleShot(limit, this, &MediaPlayback::finish);
    MediaSounds* sounds = mediaSounds();
    if (!sounds) {
        finish();
        return;
    }
    sound_ = sounds->play(source, [this](const QString& failure) {
        if (!failure.isEmpty())
            qCInfo(lcAudio) << "cannot play a sound:" << failure;
        finish();
    });
}

MediaPlayback::~MediaPlayback() = default;

void MediaPlayback::stop() {
    sound_.reset();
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
    const MediaSounds* sounds = mediaSounds();
    if (!sounds)
        return nullptr;
    if (!sounds->hasOutput()) {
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
