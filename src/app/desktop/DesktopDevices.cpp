/*
 * Fills every member of Devices with its desktop implementation and hands the whole set to the
 * caller by move, since the unique pointers cannot be copied.
 */
#include "app/desktop/DesktopDevices.h"

#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/desktop/LoadedMedia.h"
#include "platform/desktop/input/LoadedBleCentral.h"
#include "platform/desktop/input/SdlJoystickButtons.h"
#include "platform/desktop/input/SystemPointerGaze.h"
#include "platform/desktop/sound/DesktopSpeech.h"
#include "platform/desktop/system/DesktopSystem.h"
#include "ui/system/GalleryDialog.h"

namespace ovra {

// No pointer may be left null, because AddAccess dereferences the joystick, gaze and bluetooth
// ones unchecked. A new member of Devices needs its line here too.
Devices MakeDesktopDevices() {
    Devices devices;
    devices.info = ReadDesktopDeviceInfo();
    devices.system = MakeDesktopSystem(std::make_shared<ScreenGallery>());
    devices.speech = std::make_unique<DesktopSpeech>();
    devices.audio = std::make_unique<LoadedAudioOutput>();
    devices.microphone = std::make_unique<LoadedMicrophone>();
    devices.video = std::make_unique<LoadedVideoOutput>();
    devices.joystick = std::make_unique<SdlJoystickButtons>();
    devices.gaze = std::make_unique<SystemPointerGaze>();
    devices.bluetooth = std::make_unique<LoadedBleCentral>();
    return devices;
}

}  // namespace ovra
