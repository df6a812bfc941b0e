#pragma once

#include <QObject>
#include <QPointer>
#include <qcoro/qcorotask.h>

namespace pos {

// One playing instance of the application's own sound.
class SoundPlayback : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void stop() = 0;

Q_SIGNALS:
    // Once, at the end of the sound, when stopped, or when it cannot be played.
    void finished();
};

// The program's sounds. Without an audio output everything goes on silently. The desktop shell
// installs the media player; tests install a recording one.
class AudioPlayer {
public:
    virtual ~AudioPlayer();

    // The operating system's alert sound; the task ends once the sound has been played, so that
    // a caller can wait for it.
    virtual QCoro::Task<> playSystemAlert() = 0;

    // "audio/sound.mp3", once, on a player of its own. The playback may be gone (or null when
    // nothing can play) by the time the caller looks again: hold it as it is returned.
    virtual QPointer<SoundPlayback> playAppSound() = 0;

    // Never null: without an installed player nothing sounds and nothing waits.
    static AudioPlayer* instance();
    // The player to use from now on; nullptr goes back to silence.
    static void install(AudioPlayer* player);
};

} // namespace pos
