#include "app/desktop/DesktopDevices.h"

#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/desktop/input/QtBleCentral.h"
#include "platform/desktop/input/SdlJoystickButtons.h"
#include "platform/desktop/input/SystemPointerGaze.h"
#include "platform/desktop/sound/DesktopAudio.h"
#include "platform/desktop/sound/DesktopSpeech.h"
#include "platform/desktop/system/DesktopSystem.h"
#include "settings/TextTranslationModule.h"
#include "ui/controls/Stage.h"

namespace ovra {
namespace {

/// The file dialog lies in front of the scene on show, in its type and its language.
std::optional<FileDialogGallery::Host> GalleryHost() {
    Stage* stage = Stage::Instance();
    if (!stage) {
        return std::nullopt;
    }
    return FileDialogGallery::Host{.parent = stage->LayerItem(Layer::Dialog),
                                   .font = stage->Root()->property("textFont").value<QFont>(),
                                   .translate = TextTranslationModule::GetWord};
}

}  // namespace

Devices MakeDesktopDevices() {
    Devices devices;
    devices.info = ReadDesktopDeviceInfo();
    devices.system = MakeDesktopSystem(GalleryHost);
    devices.speech = std::make_unique<DesktopSpeech>();
    devices.audio = std::make_unique<DesktopAudioOutput>();
    devices.microphone = std::make_unique<DesktopMicrophone>();
    devices.joystick = std::make_unique<SdlJoystickButtons>();
    devices.gaze = std::make_unique<SystemPointerGaze>();
    devices.bluetooth = std::make_unique<QtBleCentral>();
    return devices;
}

}  // namespace ovra
