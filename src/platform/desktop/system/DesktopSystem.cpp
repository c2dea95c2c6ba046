#include "platform/desktop/system/DesktopSystem.h"

#include "platform/desktop/LoadedMedia.h"
#include "platform/desktop/system/ClipboardSharing.h"
#include "platform/desktop/system/DesktopOpener.h"
#include "platform/desktop/system/SysfsBattery.h"

namespace ovra {
namespace {

/// The level that describes a desktop: several pictures can be picked at once, and no permission is asked for.
constexpr int kDesktopApiLevel = 22;

}  // namespace

SystemDevices MakeDesktopSystem(std::shared_ptr<Gallery> gallery) {
    return {
        .apiLevel = kDesktopApiLevel,
        .opener = std::make_shared<DesktopOpener>(),
        .gallery = std::move(gallery),
        .camera = std::make_shared<LoadedCamera>(),
        .sharing = std::make_shared<ClipboardSharing>(),
        .permissions = std::make_shared<GrantingAuthority>(),
        .battery = std::make_shared<SysfsBattery>("/sys/class/power_supply"),
    };
}

}  // namespace ovra
