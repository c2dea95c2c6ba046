#pragma once

#include <memory>

#include "platform/AudioDevices.h"
#include "platform/DeviceInfo.h"
#include "platform/InputDevices.h"
#include "platform/SpeechEngine.h"
#include "platform/VideoDevices.h"
#include "platform/system/SystemDevices.h"

namespace ovra {

/// The devices of this process. They outlive every scene; the functions that build a scene hand each to the
/// components that need it. The program fills them with the desktop's, the journeys with fakes.
struct Devices {
    DeviceInfo info;
    SystemDevices system;
    std::unique_ptr<SpeechEngine> speech;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<Microphone> microphone;
    std::unique_ptr<VideoOutput> video;
    std::unique_ptr<JoystickButtons> joystick;
    std::unique_ptr<GazeSource> gaze;
    std::unique_ptr<BleCentral> bluetooth;
};

}  // namespace ovra
