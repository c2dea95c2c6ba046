#pragma once

#include "app/Devices.h"

namespace ovra {

/// The real back end of every device.
[[nodiscard]] Devices MakeDesktopDevices();

}  // namespace ovra
