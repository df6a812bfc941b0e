#include "platform/core/audio.h"

#include "platform/core/installed_service.h"

namespace pos {

namespace {

class SilentPlayer final : public AudioPlayer {
public:
    QCoro::Task<> playSystemAlert() override { co_return; }
    QPointer<SoundPlayback> playAppSound() override { return nullptr; }
};

} // namespace

AudioPlayer::~AudioPlayer() {
    InstalledService<AudioPlayer>::forget(this);
}

AudioPlayer* AudioPlayer::instance() {
    return InstalledService<AudioPlayer>::current<SilentPlayer>();
}

void AudioPlayer::install(AudioPlayer* player) {
    InstalledService<AudioPlayer>::install(player);
}

} // namespace pos
