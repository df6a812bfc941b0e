#pragma once

#include "platform/core/audio.h"

#include <chrono>
#include <memory>
#include <vector>

namespace pos::test {

// A playback that lasts until the test finishes it or the code under test stops it.
class FakeSoundPlayback : public SoundPlayback {
    Q_OBJECT
public:
    using SoundPlayback::SoundPlayback;
    void stop() override;
    void finishPlaying();

    bool playing() const { return playing_; }
    bool stopped() const { return stopped_; }

private:
    bool playing_ = true;
    bool stopped_ = false;
};

// Records every sound asked for. The system alert lasts the duration given (none by default), so
// a test can let a second event arrive while the first waits for its alert.
class FakeAudioPlayer : public AudioPlayer {
public:
    FakeAudioPlayer();
    ~FakeAudioPlayer() override;

    void setSystemAlertDuration(std::chrono::milliseconds duration) { alertDuration_ = duration; }

    QCoro::Task<> playSystemAlert() override;
    QPointer<SoundPlayback> playAppSound() override;

    int systemAlertsStarted() const { return counts_->started; }
    int systemAlertsFinished() const { return counts_->finished; }
    // Every application sound started, in order; they stay here after they end.
    const std::vector<std::unique_ptr<FakeSoundPlayback>>& appSounds() const { return appSounds_; }
    int appSoundsPlaying() const;

private:
    struct Counts {
        int started = 0;
        int finished = 0;
    };

    std::chrono::milliseconds alertDuration_{0};
    // Shared with alerts still sounding, which may end after this player has gone.
    std::shared_ptr<Counts> counts_;
    std::vector<std::unique_ptr<FakeSoundPlayback>> appSounds_;
};

} // namespace pos::test
