#pragma once

#include "platform/DeviceInfo.h"

namespace ovra {

/// Asks the Linux kernel about this computer.
[[nodiscard]] DeviceInfo ReadDesktopDeviceInfo();

}  // namespace ovra
