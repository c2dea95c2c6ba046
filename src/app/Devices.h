#pragma once

#include <memory>

#include "platform/DeviceInfo.h"
#include "platform/system/SystemDevices.h"

namespace ovra {

/// The devices of this process. They outlive every scene; the functions that build a scene hand each to the
/// components that need it. The program fills them with the desktop's, the journeys with fakes.
struct Devices {
    DeviceInfo info;
    SystemDevices system;
};

}  // namespace ovra
