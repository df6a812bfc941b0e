#pragma once

#include "platform/core/audio.h"

#include <QUrl>
#include <chrono>
#include <memory>

namespace pos {

class MediaSound;

// A sound on a media player of its own; it deletes itself once finished.
class MediaPlayback : public SoundPlayback {
    Q_OBJECT
public:
    // `limit` ends the playback even when the media pipeline never reports an end.
    MediaPlayback(const QUrl& source, std::chrono::milliseconds limit);
    ~MediaPlayback() override;
    void stop() override;

private:
    void finish();

    std::unique_ptr<MediaSound> sound_;
    bool done_ = false;
};

// Sounds through QtMultimedia, in the media module that the first sound loads. The system alert
// is our own short alert file, played through the same kind of player so that it takes its real
// time.
class MediaAudioPlayer : public AudioPlayer {
public:
    MediaAudioPlayer();
    QCoro::Task<> playSystemAlert() override;
    QPointer<SoundPlayback> playAppSound() override;

private:
    static MediaPlayback* start(const QUrl& source, std::chrono::milliseconds limit);
};

} // namespace pos
