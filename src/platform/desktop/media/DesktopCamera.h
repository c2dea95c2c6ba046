#pragma once

#include "platform/system/Camera.h"

namespace ovra {

/// The default camera of Qt Multimedia.
class DesktopCamera : public Camera {
public:
    [[nodiscard]] std::unique_ptr<Stream> Start(FrameHandler onFrame, FailureHandler onFailure) override;
};

}  // namespace ovra
