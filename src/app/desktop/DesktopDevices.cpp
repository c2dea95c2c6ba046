#include "app/desktop/DesktopDevices.h"

#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/desktop/system/DesktopSystem.h"

namespace ovra {

Devices MakeDesktopDevices() {
    Devices devices;
    devices.info = ReadDesktopDeviceInfo();
    devices.system = MakeDesktopSystem();
    return devices;
}

}  // namespace ovra
