#include "app/desktop/DesktopDevices.h"

#include "platform/desktop/DesktopDeviceInfo.h"

namespace ovra {

Devices MakeDesktopDevices() {
    Devices devices;
    devices.info = ReadDesktopDeviceInfo();
    return devices;
}

}  // namespace ovra
