#pragma once

#include "platform/system/SystemDevices.h"

namespace ovra {

/// The Linux desktop's opener, camera, clipboard and battery, with the gallery that the app draws itself.
[[nodiscard]] SystemDevices MakeDesktopSystem(std::shared_ptr<Gallery> gallery);

}  // namespace ovra
