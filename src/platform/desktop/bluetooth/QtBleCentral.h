#pragma once

#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QPointer>

#include "platform/InputDevices.h"

class QBluetoothDeviceDiscoveryAgent;
class QLowEnergyController;

namespace ovra {

/// Bluetooth LE through Qt Bluetooth. It lives in the Bluetooth module, which `LoadedBleCentral` loads.
class QtBleCentral : public QObject, public BleCentral {
public:
    void Initialize(Done done, std::function<void(const QString&)> failed) override;
    void EnableBluetooth() override;
    void Scan(Found found) override;
    void StopScan() override;
    void Connect(const QString& address, CharacteristicFound found, Done disconnected) override;
    void Subscribe(const QString& service, const QString& characteristic, Received received) override;
    void Disconnect(Done done) override;
    void Deinitialize(Done done) override;

private:
    void Explore(const QBluetoothUuid& service, const CharacteristicFound& found);

    QPointer<QBluetoothDeviceDiscoveryAgent> agent_;
    /// The services of the peripheral are its children.
    QPointer<QLowEnergyController> controller_;
    QHash<QString, QBluetoothDeviceInfo> seen_;
};

}  // namespace ovra
