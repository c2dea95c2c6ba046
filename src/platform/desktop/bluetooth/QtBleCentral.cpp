/*
 * Drives a Bluetooth LE central through Qt's signals: a scan stores each reported device by
 * address, a connection looks its address up there, and the services found are explored until
 * their characteristics are reported. Subscriptions then search the service objects hanging from
 * the controller, so the scan, the connection and the discovery of details have to come first, in
 * that order. Devices, characteristics and notifications arrive through callbacks run from
 * signals, while `Disconnect` calls back before it returns.
 */
#include "platform/desktop/bluetooth/QtBleCentral.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QLowEnergyController>

namespace ovra {
namespace {

/// Later, because this is often called from one of the object's own signals.
template <typename T>
void Retire(QPointer<T>& object) {
    // The member is cleared before the deletion is queued, so a successor can be stored at once
    // while the old object waits for the event loop.
    if (T* retired = std::exchange(object, nullptr)) {
        retired->deleteLater();
    }
}

}  // namespace

void QtBleCentral::Initialize(Done done, std::function<void(const QString&)> failed) {
    const QBluetoothLocalDevice adapter;
    if (!adapter.isValid()) {
        throw std::runtime_error("There is no Bluetooth adapter");
    }
    // A missing adapter is thrown above, but one that is merely switched off goes to `failed`, as
    // `EnableBluetooth` can still turn it on.
    adapter.hostMode() == QBluetoothLocalDevice::HostPoweredOff ? failed(kNotEnabled) : done();
}

void QtBleCentral::EnableBluetooth() {
    QBluetoothLocalDevice().powerOn();
}

void QtBleCentral::Scan(Found found) {
    StopScan();
    // `Connect` finds its device in this table, so an address from an earlier scan is unknown
    // until it is reported again.
    seen_.clear();
    const auto report = [this, found = std::move(found)](const QBluetoothDeviceInfo& device) {
        const QString address = device.address().toString();
        seen_.insert(address, device);
        // The manufacturer ids are the keys of this hash and are left out: only the payloads are
        // passed on, joined into one array.
        found({address, device.name(), device.rssi(), device.manufacturerData().values().join()});
    };
    agent_ = new QBluetoothDeviceDiscoveryAgent(this);
    connect(agent_, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, report);
    // The name may come with a later packet.
    connect(agent_, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this, report);
    agent_->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtBleCentral::StopScan() {
    if (agent_) {
        // Cut before the agent is stopped, so that `found` is not called again while the agent
        // waits for its deletion.
        agent_->disconnect(this);
        agent_->stop();
        Retire(agent_);
    }
}

void QtBleCentral::Connect(const QString& address, CharacteristicFound found, Done disconnected) {
    controller_ = QLowEnergyController::createCentral(seen_.value(address), this);
    connect(controller_, &QLowEnergyController::connected, this, [this] { controller_->discoverServices(); });
    connect(controller_, &QLowEnergyController::discoveryFinished, this, [this, found = std::move(found)] {
        for (const QBluetoothUuid& service : controller_->services()) {
            Explore(service, found);
        }
    });
    connect(controller_, &QLowEnergyController::disconnected, this, disconnected);
    connect(controller_, &QLowEnergyController::errorOccurred, this, disconnected);
    controller_->connectToDevice();
}

void QtBleCentral::Explore(const QBluetoothUuid& uuid, const CharacteristicFound& found) {
    // With the controller as its parent, the service can be found by `findChildren` in `Subscribe`
    // and goes when the controller goes.
    QLowEnergyService* service = controller_->createServiceObject(uuid, controller_);
    if (!service) {
        return;
    }
    const QString address = controller_->remoteAddress().toString();
    connect(service, &QLowEnergyService::stateChanged, this, [=](QLowEnergyService::ServiceState state) {
        // The characteristics are complete only in this state, which `discoverDetails` leads to;
        // the states on the way there are passed over.
        if (state == QLowEnergyService::RemoteServiceDiscovered) {
            for (const QLowEnergyCharacteristic& characteristic : service->characteristics()) {
                found(address, uuid.toString(QUuid::WithoutBraces),
                      characteristic.uuid().toString(QUuid::WithoutBraces));
            }
        }
    });
    service->discoverDetails();
}

void QtBleCentral::Subscribe(const QString& service, const QString& characteristic, Received received) {
    if (!controller_) {
        return;
    }
    const QString address = controller_->remoteAddress().toString();
    for (QLowEnergyService* candidate : controller_->findChildren<QLowEnergyService*>()) {
        if (candidate->serviceUuid() != QBluetoothUuid(service)) {
            continue;
        }
        const QLowEnergyCharacteristic wanted = candidate->characteristic(QBluetoothUuid(characteristic));
        connect(candidate, &QLowEnergyService::characteristicChanged, this,
                [=](const QLowEnergyCharacteristic& changed, const QByteArray& bytes) {
                    // The signal covers the whole service, so changes of its other characteristics
                    // are dropped here.
                    if (changed == wanted) {
                        received(address, bytes);
                    }
                });
        // A peripheral sends notifications only once this descriptor asks for them. The handler is
        // connected before, so the first value is not missed.
        candidate->writeDescriptor(wanted.clientCharacteristicConfiguration(),
                                   QLowEnergyCharacteristic::CCCDEnableNotification);
    }
}

void QtBleCentral::Disconnect(Done done) {
    if (controller_) {
        // Without its signals, a hang-up asked for here does not also reach the `disconnected`
        // callback; `done` reports it instead, even if there was no connection.
        controller_->disconnect(this);
        controller_->disconnectFromDevice();
        Retire(controller_);
    }
    done();
}

void QtBleCentral::Deinitialize(Done done) {
    StopScan();
    Disconnect(std::move(done));
}

}  // namespace ovra
