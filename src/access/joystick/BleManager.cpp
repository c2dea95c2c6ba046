#include "access/joystick/BleManager.h"

#include "framework/scene/Notices.h"
#include "platform/Log.h"

namespace ovra {
namespace {

const QString kDeviceName = "Ovra2";
const QString kService = "FFE0";
const QString kCharacteristic = "FFE1";

constexpr Seconds kPause{3};
constexpr Seconds kScanWindow{3};
constexpr Seconds kRetryAfterRefusal{6};
constexpr Seconds kSubscribeAfter{1};

QString FullUuid(const QString& uuid) {
    constexpr qsizetype kShortForm = 4;
    return (uuid.size() == kShortForm ? "0000" + uuid + "-0000-1000-8000-00805F9B34FB" : uuid).toUpper();
}

FrameLoop& Loop() {
    return *FrameLoop::Instance();
}

}  // namespace

BleManager::~BleManager() {
    Clear();
}

void BleManager::Clear() {
    waiting_.reset();
    Loop().Stop(pause_);
    Loop().Stop(retry_);
    if (initialized_) {
        central_.Deinitialize([] {});
        Forget();
    }
    started_ = process_ = false;
}

void BleManager::Request(bool on) {
    if (!on && !started_) {
        return;
    }
    waiting_ = on;
    if (!on && Loop().IsPending(retry_)) {
        Loop().Stop(retry_);
        EndOperation();
    } else if (!Loop().IsPending(pause_)) {
        RunRequest();
    }
}

void BleManager::RunRequest() {
    if (!process_ && waiting_) {
        *std::exchange(waiting_, std::nullopt) ? Initialize() : Teardown();
    }
}

void BleManager::EndOperation() {
    process_ = false;
    RunRequest();
    Wait(pause_, kPause, [this] { RunRequest(); });
}

void BleManager::Initialize() {
    if (initialized_) {
        return;
    }
    process_ = started_ = true;
    const auto done = [this] {
        initialized_ = true;
        Log::Info("Initialized");
        Search();
        EndOperation();
    };
    try {
        central_.Initialize(WhileAlive(this, done),
                            WhileAlive(this, [this](const QString& error) { OnInitializeFailed(error); }));
    } catch (const std::exception&) {
        EndOperation();
        Notices::Instance()->Inform("Uwaga"_pl, "To urządzenie nie obsługuje Bluetooth Low Energy."_pl);
        Log::Info("This device doeas not support Bluetooth Low Energy is not supported!");
    }
}

void BleManager::OnInitializeFailed(const QString& error) {
    Log::Info(error);
    if (error.contains(BleCentral::kNotEnabled) && waiting_ != false) {
        central_.EnableBluetooth();
        Wait(retry_, kRetryAfterRefusal, [this] { Initialize(); });
    } else {
        EndOperation();
    }
}

void BleManager::Teardown() {
    if (!initialized_) {
        return;
    }
    process_ = true;
    Loop().Stop(next_);
    StopScanning();
    const auto deinitialize = WhileAlive(this, [this] {
        central_.Deinitialize(WhileAlive(this, [this] {
            Forget();
            EndOperation();
        }));
    });
    Connected() ? central_.Disconnect(deinitialize) : deinitialize();
}

void BleManager::Forget() {
    Loop().Stop(next_);
    initialized_ = scanning_ = false;
    connectedID_.clear();
    emit disconnected();
}

void BleManager::Search() {
    StopScanning();
    Wait(next_, kScanWindow, [this] {
        scanning_ = true;
        Wait(next_, kScanWindow, [this] { Search(); });
        central_.Scan(WhileAlive(this, [this](const BleCentral::Advertisement& peripheral) { OnFound(peripheral); }));
    });
}

void BleManager::StopScanning() {
    if (std::exchange(scanning_, false)) {
        central_.StopScan();
    }
}

void BleManager::OnFound(const BleCentral::Advertisement& peripheral) {
    if (!peripheral.bytes.isEmpty()) {
        Log::Info(QString("Device: %1 RSSI: %2 Data Length: %3 Bytes: %4")
                      .arg(peripheral.name, QString::number(peripheral.rssi), QString::number(peripheral.bytes.size()),
                           peripheral.bytes.toHex().toUpper()));
    }
    if (!scanning_ || peripheral.name != kDeviceName) {
        return;
    }
    Loop().Stop(next_);
    StopScanning();
    const auto lost = [this] {
        connectedID_.clear();
        emit disconnected();
    };
    central_.Connect(peripheral.address, WhileAlive(this, [this](const auto&... found) { OnCharacteristic(found...); }),
                     WhileAlive(this, lost));
}

void BleManager::OnCharacteristic(const QString& address, const QString& service, const QString& characteristic) {
    if (!initialized_ || FullUuid(service) != FullUuid(kService)) {
        return;
    }
    connectedID_ = address;
    if (FullUuid(characteristic) == FullUuid(kCharacteristic)) {
        Wait(next_, kSubscribeAfter, [this] {
            central_.Subscribe(FullUuid(kService), FullUuid(kCharacteristic),
                               WhileAlive(this, [this](const auto&... packet) { OnData(packet...); }));
        });
    }
}

void BleManager::OnData(const QString& address, const QByteArray& bytes) {
    Log::Info("id: " + connectedID_);
    if (address != connectedID_) {
        return;
    }
    Log::Info(QString("data length: %1").arg(bytes.size()));
    if (!bytes.isEmpty()) {
        Log::Info("data: " + QString::fromUtf8(bytes));
        emit dataReceived(bytes);
    }
}

void BleManager::Wait(FrameLoop::Handle& slot, Seconds time, VoidMethod action) {
    Loop().Stop(slot);
    slot = Loop().After(this, time, std::move(action));
}

}  // namespace ovra
