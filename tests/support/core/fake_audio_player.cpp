#include "support/core/fake_audio_player.h"

#include <algorithm>
#include <qcoro/qcorotimer.h>

namespace pos::test {
void FakeSoundPlayback::stop() {
    if (!playing_)
        return;
    stopped_ = true;
    finishPlaying();
}

void FakeSoundPlayback::finishPlaying() {
    if (!playing_)
        return;
    playing_ = false;
    Q_EMIT finished();
}

FakeAudioPlayer::FakeAudioPlayer()
    : counts_(std::make_shared<Counts>()) {}

FakeAudioPlayer::~FakeAudioPlayer() = default;

QCoro::Task<> FakeAudioPlayer::playSystemAlert() {
    ++counts_->started;
    const auto counts = counts_;
    const auto duration = alertDuration_;
    if (duration.count() > 0)
        co_await QCoro::sleepFor(duration);
    ++counts->finished;
}

QPointer<SoundPlayback> FakeAudioPlayer::playAppSound() {
    appSounds_.push_back(std::make_unique<FakeSoundPlayback>());
    return appSounds_.back().get();
}

int FakeAudioPlayer::appSoundsPlaying() const {
    return static_cast<int>(std::count_if(appSounds_.begin(), appSounds_.end(),
                                          [](const auto& sound) { return sound->playing(); }));
}

} // namespace pos::test
