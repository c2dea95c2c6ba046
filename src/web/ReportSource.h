#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "platform/DeviceInfo.h"
#include "platform/FrameLoop.h"

namespace ovra {

/// The device and the user that statistics and error reports come from.
struct ReportSource {
    DeviceInfo device;
    /// The signed-in user, who changes after the scene was built.
    std::function<int()> userID;

    /// The device and the app's version as one line.
    [[nodiscard]] QString DescribeDevice(std::optional<int> user = std::nullopt) const;
};

/// A decimal number in the device's format.
[[nodiscard]] QString FormatSeconds(Seconds time);

}  // namespace ovra
