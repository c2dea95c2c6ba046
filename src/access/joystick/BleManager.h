#pragma once

#include <QObject>

#include "framework/scene/Callbacks.h"
#include "platform/FrameLoop.h"
#include "platform/InputDevices.h"

namespace ovra {

/// The link to the Bluetooth LE joystick. Turning it on and off takes time, and the radio wants a pause after each, so
/// a request may have to wait; of several that wait, the last one runs.
class BleManager : public QObject, public Published<BleManager> {
    Q_OBJECT

public:
    explicit BleManager(BleCentral& central) : central_(central) {}
    ~BleManager() override;

    static void On() { Instance()->Request(true); }
    static void Off() { Instance()->Request(false); }
    /// Turns the link off at once, and forgets what was waiting.
    void Clear();

    [[nodiscard]] bool Connected() const { return !connectedID_.isEmpty(); }

signals:
    void dataReceived(const QByteArray& bytes);
    /// The joystick is gone, or the link was turned off.
    void disconnected();

private:
    void Request(bool on);
    void RunRequest();
    void EndOperation();

    void Initialize();
    void OnInitializeFailed(const QString& error);
    void Teardown();
    void Forget();

    void Search();
    void StopScanning();
    void OnFound(const BleCentral::Advertisement& peripheral);
    void OnCharacteristic(const QString& address, const QString& service, const QString& characteristic);
    void OnData(const QString& address, const QByteArray& bytes);

    /// Replaces the wait that `slot` holds.
    void Wait(FrameLoop::Handle& slot, Seconds time, VoidMethod action);

    BleCentral& central_;
    std::optional<bool> waiting_;
    bool started_ = false;
    bool process_ = false;
    bool initialized_ = false;
    bool scanning_ = false;
    QString connectedID_;
    FrameLoop::Handle pause_ = 0;
    FrameLoop::Handle retry_ = 0;
    /// The next step of the search, or the subscription.
    FrameLoop::Handle next_ = 0;
};

}  // namespace ovra
