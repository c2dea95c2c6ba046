/*
 * Forwards Bluetooth calls to a central made by a library that is loaded on first need.
 * Initializing, enabling, scanning and connecting load it, and throw when that fails; the other
 * calls never load it. The library's entry is looked up once for the process, while each wrapper
 * makes and owns its own central.
 */
#include "platform/desktop/input/LoadedBleCentral.h"

#include <array>
#include <stdexcept>

#include <QCoreApplication>
#include <QFile>

#include "platform/desktop/bluetooth/BluetoothModule.h"
#include "platform/libraries/SharedLibrary.h"

namespace ovra {
namespace {

using NewCentral = BleCentral*();

/// The module's entry, or a `std::runtime_error` that says why there is none.
NewCentral* ModuleEntry() {
    // A failure is kept as well: later calls throw again without another attempt to load the
    // module.
    static const std::optional<NewCentral*> entry = [] {
        const QByteArray path =
            QFile::encodeName(QCoreApplication::applicationDirPath() + "/../lib/ovra/" + kBluetoothModuleFile);
        // The array holds only a pointer into `path`, which therefore has to outlive the call
        // below.
        const std::array names{path.constData()};
        return LoadTable<NewCentral*>(names, [](SharedLibrary& library, NewCentral*& function) {
            return library.Resolve(function, kNewBleCentral);
        });
    }();
    if (!entry) {
        throw std::runtime_error("There is no Bluetooth LE: the Bluetooth module cannot be loaded");
    }
    return *entry;
}

}  // namespace

LoadedBleCentral::LoadedBleCentral() = default;

LoadedBleCentral::~LoadedBleCentral() = default;

BleCentral& LoadedBleCentral::Central() {
    if (!central_) {
        // When `ModuleEntry` throws, `central_` stays null, so the calls that test it go on
        // treating the module as not loaded.
        central_.reset(ModuleEntry()());
    }
    return *central_;
}

void LoadedBleCentral::Initialize(Done done, std::function<void(const QString&)> failed) {
    Central().Initialize(std::move(done), std::move(failed));
}

void LoadedBleCentral::EnableBluetooth() {
    Central().EnableBluetooth();
}

void LoadedBleCentral::Scan(Found found) {
    Central().Scan(std::move(found));
}

// Nothing was started before the module was loaded, so there is nothing to stop or to end.
void LoadedBleCentral::StopScan() {
    if (central_) {
        central_->StopScan();
    }
}

void LoadedBleCentral::Connect(const QString& address, CharacteristicFound found, Done disconnected) {
    Central().Connect(address, std::move(found), std::move(disconnected));
}

void LoadedBleCentral::Subscribe(const QString& service, const QString& characteristic, Received received) {
    // Without a central there is no connection to subscribe on, so the request is dropped.
    if (central_) {
        central_->Subscribe(service, characteristic, std::move(received));
    }
}

void LoadedBleCentral::Disconnect(Done done) {
    // `done` runs either way, so a caller that waits for it can go on.
    central_ ? central_->Disconnect(std::move(done)) : done();
}

void LoadedBleCentral::Deinitialize(Done done) {
    central_ ? central_->Deinitialize(std::move(done)) : done();
}

}  // namespace ovra
