#pragma once

#include <memory>

#include "platform/InputDevices.h"

namespace ovra {

/// Bluetooth LE through the app's Bluetooth module, which is loaded at the first call that needs the adapter: only a
/// Bluetooth joystick uses it, and the board has no use for Qt Bluetooth's pages. Without the module there is no
/// Bluetooth LE, which `Initialize` says as it does for a device without an adapter.
class LoadedBleCentral : public BleCentral {
public:
    LoadedBleCentral();
    ~LoadedBleCentral() override;

    void Initialize(Done done, std::function<void(const QString&)> failed) override;
    void EnableBluetooth() override;
    void Scan(Found found) override;
    void StopScan() override;
    void Connect(const QString& address, CharacteristicFound found, Done disconnected) override;
    void Subscribe(const QString& service, const QString& characteristic, Received received) override;
    void Disconnect(Done done) override;
    void Deinitialize(Done done) override;

private:
    /// Throws when the module or its entry is missing.
    BleCentral& Central();

    std::unique_ptr<BleCentral> central_;
};

}  // namespace ovra
