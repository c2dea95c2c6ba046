#pragma once

#include <functional>
#include <memory>

#include <QImage>

namespace ovra {

/// The device's default camera.
class Camera {
public:
    /// The camera runs, and its callbacks come, for as long as this lives.
    class Stream {
    public:
        virtual ~Stream() = default;
    };

    using FrameHandler = std::function<void(const QImage& frame)>;
    using FailureHandler = std::function<void(const QString& error)>;

    virtual ~Camera() = default;

    /// Null when there is no camera. The callbacks come on the frame thread, never inside this call.
    [[nodiscard]] virtual std::unique_ptr<Stream> Start(FrameHandler onFrame, FailureHandler onFailure) = 0;
};

}  // namespace ovra
