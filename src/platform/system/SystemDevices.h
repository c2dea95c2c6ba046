#pragma once

#include <memory>

#include "platform/system/Battery.h"
#include "platform/system/Camera.h"
#include "platform/system/Gallery.h"
#include "platform/system/Opener.h"
#include "platform/system/PermissionAuthority.h"
#include "platform/system/Sharing.h"

namespace ovra {

/// What the operating system does for the app. None of them is null.
struct SystemDevices {
    /// What the system can do, on Android's scale; -1 when unknown.
    int apiLevel = -1;
    std::shared_ptr<Opener> opener;
    std::shared_ptr<Gallery> gallery;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<Sharing> sharing;
    std::shared_ptr<PermissionAuthority> permissions;
    std::shared_ptr<Battery> battery;
};

}  // namespace ovra
