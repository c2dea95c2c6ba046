#pragma once

#include <QCursor>

#include "platform/FrameLoop.h"
#include "platform/InputDevices.h"

namespace ovra {

/// Desktop eye trackers deliver the gaze by moving the system's pointer.
class SystemPointerGaze : public GazeSource {
public:
    [[nodiscard]] std::optional<GazePoint> Latest() override {
        return GazePoint{QCursor::pos(), FrameLoop::Instance()->Now(Clock::Real).count()};
    }
};

}  // namespace ovra
