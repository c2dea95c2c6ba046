#pragma once

#include <memory>

#include "platform/AudioDevices.h"
#include "platform/VideoDevices.h"
#include "platform/system/Camera.h"

// The one entry of the media module, a library of its own so that Qt Multimedia and the sound system's libraries are
// only loaded with it.
namespace ovra {

/// The name of the module's file, which lies in the folder `lib/ovra` beside the program's folder.
inline constexpr const char* kMediaModuleFile = "libovra-media.so";
/// The name of its entry.
inline constexpr const char* kMediaDevices = "ovra_MediaDevices";

/// The devices of Qt Multimedia that the app uses. Each call makes a new one, which the caller owns.
class MediaDevices {
public:
    virtual ~MediaDevices() = default;

    [[nodiscard]] virtual std::unique_ptr<AudioOutput> NewAudioOutput() = 0;
    [[nodiscard]] virtual std::unique_ptr<Microphone> NewMicrophone() = 0;
    [[nodiscard]] virtual std::unique_ptr<Camera> NewCamera() = 0;
    [[nodiscard]] virtual std::unique_ptr<VideoOutput> NewVideoOutput() = 0;
};

}  // namespace ovra

/// The module's own, which lives as long as the process.
extern "C" ovra::MediaDevices* ovra_MediaDevices();
