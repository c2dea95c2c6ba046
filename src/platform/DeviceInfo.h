#pragma once

#include <QString>

namespace ovra {

/// What the device says about itself. What it does not know is empty or 0.
struct DeviceInfo {
    QString model;
    QString name;
    QString type;
    /// The same at every start on this device.
    QString identifier;
    int graphicsMemoryMB = 0;
    QString operatingSystem;
    QString processor;
    int systemMemoryMB = 0;
};

}  // namespace ovra
