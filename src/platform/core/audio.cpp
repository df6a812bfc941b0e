#include "platform/core/audio.h"

namespace pos {

namespace {

class SilentPlayer final : public AudioPlayer {
public:
    QCoro::Task<> playSystemAlert() override { co_return; }
    QPointer<SoundPlayback> playAppSound() override { return nullptr; }
};

AudioPlayer*& installed() {
    static AudioPlayer* player = nullptr;
    return player;
}

} // namespace

AudioPlayer::~AudioPlayer() {
    if (installed() == this)
        installed() = nullptr;
}

AudioPlayer* AudioPlayer::instance() {
    static SilentPlayer fallback;
    return installed() ? installed() : &fallback;
}

void AudioPlayer::install(AudioPlayer* player) {
    installed() = player;
}

} // namespace pos
