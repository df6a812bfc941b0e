#pragma once

// What the media module offers the program: sounds through QtMultimedia. The module
// (src/platform/media, built beside the program) is loaded with the first sound, so that the
// media, sound-server and codec libraries it pulls in are mapped only once a sound is wanted.
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace pos {

// One sound on a media player of its own; destroying it stops it.
class MediaSound {
public:
    virtual ~MediaSound() = default;
};

class MediaSounds {
public:
    // Called when a sound has ended: `failure` is empty at its end, or says why it cannot play.
    using Ended = std::function<void(const QString& failure)>;

    virtual ~MediaSounds() = default;
    virtual bool hasOutput() const = 0;
    // Plays `source` once; `ended` may be called more than once (an error, then the end).
    virtual std::unique_ptr<MediaSound> play(const QUrl& source, Ended ended) = 0;
};

// The module ("libpos_media.so" in "lib" beside the program's folder) and its one entry point.
inline constexpr char kMediaModuleName[] = "pos_media";
inline constexpr char kMediaSoundsEntry[] = "posMediaSounds";
using MediaSoundsEntry = MediaSounds* (*)();

} // namespace pos
