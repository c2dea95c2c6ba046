#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QString>

namespace ovra {

/// Plays one video clip into pictures, which the app draws as any other. Its handlers come on the thread that made
/// it, and never once it is destroyed.
class VideoPlayer {
public:
    struct Handlers {
        /// A new picture of the clip, converted away from the thread that decodes it.
        std::function<void(const QImage& picture)> picture;
        /// It started, paused or stopped.
        std::function<void()> stateChanged;
        /// The position or the length changed.
        std::function<void()> positionChanged;
        /// The system's own words on why the clip does not play.
        std::function<void(const QString& error)> failed;
    };

    virtual ~VideoPlayer() = default;

    /// Plays `file` from its beginning. A system that has no media player says so inside this call.
    virtual void Open(const QString& file) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    /// In milliseconds, as are the position and the duration.
    virtual void SetPosition(qint64 position) = 0;

    [[nodiscard]] virtual qint64 Position() const = 0;
    [[nodiscard]] virtual qint64 Duration() const = 0;
    /// False while paused.
    [[nodiscard]] virtual bool IsPlaying() const = 0;
};

/// The system's video playback.
class VideoOutput {
public:
    virtual ~VideoOutput() = default;

    /// A player for one clip, made when the clip is opened and let go with it.
    [[nodiscard]] virtual std::unique_ptr<VideoPlayer> NewPlayer(VideoPlayer::Handlers handlers) = 0;
};

}  // namespace ovra
