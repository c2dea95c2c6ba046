#include "app/desktop/DesktopDevices.h"

namespace ovra {

Devices MakeDesktopDevices() {
    Devices devices;
    return devices;
}

}  // namespace ovra
