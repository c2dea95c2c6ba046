#pragma once

#include "platform/VideoDevices.h"

namespace ovra {

/// The media player of Qt Multimedia, one for each clip.
class DesktopVideoOutput : public VideoOutput {
public:
    [[nodiscard]] std::unique_ptr<VideoPlayer> NewPlayer(VideoPlayer::Handlers handlers) override;
};

}  // namespace ovra
