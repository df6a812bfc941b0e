// The media module: sounds played through QtMultimedia, loaded by the program with its first
// sound (platform/ui/media_audio_player.cpp).
#include "platform/ui/media_sounds.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace {

class PlayerSound final : public pos::MediaSound {
public:
    PlayerSound(const QUrl& source, pos::MediaSounds::Ended ended) {
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [ended](QMediaPlayer::MediaStatus s) {
                             if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
                                 ended({});
                         });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [ended](QMediaPlayer::Error, const QString& message) {
                             ended(message.isEmpty() ? QStringLiteral("media error") : message);
                         });
        player_.setSource(source);
        player_.play();
    }

private:
    QAudioOutput output_;
    QMediaPlayer player_;
};

class PlayerSounds final : public pos::MediaSounds {
public:
    bool hasOutput() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }
    std::unique_ptr<pos::MediaSound> play(const QUrl& source, Ended ended) override {
        return std::make_unique<PlayerSound>(source, std::move(ended));
    }
};

} // namespace

extern "C" Q_DECL_EXPORT pos::MediaSounds* posMediaSounds() {
    static PlayerSounds sounds;
    return &sounds;
}
