#pragma once

#include "platform/desktop/system/FileDialogGallery.h"
#include "platform/system/SystemDevices.h"

namespace ovra {

/// The Linux desktop's opener, file dialog, camera, clipboard and battery.
[[nodiscard]] SystemDevices MakeDesktopSystem(FileDialogGallery::FindHost galleryHost);

}  // namespace ovra
