#pragma once

#include "platform/system/SystemDevices.h"

namespace ovra {

/// The Linux desktop's opener, file dialogs, camera, clipboard and battery. Needs a QApplication.
[[nodiscard]] SystemDevices MakeDesktopSystem();

}  // namespace ovra
