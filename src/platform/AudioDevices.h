#pragma once

#include <memory>

#include <QObject>

#include "platform/AudioClip.h"

namespace ovra {

/// Plays one clip at a time, and falls silent when it is destroyed.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    /// Replaces what is playing. False when there is nothing to play it on.
    virtual bool Play(const AudioClip& clip) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Stop() = 0;
    /// False while paused.
    [[nodiscard]] virtual bool IsPlaying() const = 0;
};

/// The loudspeaker. Several players can sound at once.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    [[nodiscard]] virtual std::unique_ptr<AudioPlayer> NewPlayer() = 0;
};

/// The first microphone.
class Microphone {
public:
    virtual ~Microphone() = default;

    /// Starts a recording of at most `seconds`; a looping one goes on and keeps the newest sound. False when there is
    /// no microphone or it is recording already.
    virtual bool Start(int seconds, int frequency, bool loop) = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual bool IsRecording() const = 0;
    /// The sound so far, in one channel at the rate that was asked for; with `lastFrames`, only its end.
    [[nodiscard]] virtual AudioClip Recorded(std::optional<qsizetype> lastFrames = std::nullopt) const = 0;
};

}  // namespace ovra
