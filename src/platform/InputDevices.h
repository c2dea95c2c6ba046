#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QPointF>
#include <QString>

// The devices of users who cannot tap.
namespace ovra {

/// The buttons of all joysticks and game pads.
class JoystickButtons {
public:
    virtual ~JoystickButtons() = default;

    [[nodiscard]] virtual bool IsAnyHeld() = 0;
};

struct GazePoint {
    /// In the pixels of the whole desktop.
    QPointF screen;
    /// In seconds.
    double timestamp = 0;
};

/// An eye tracker.
class GazeSource {
public:
    virtual ~GazeSource() = default;

    /// None when there is no recent sample.
    [[nodiscard]] virtual std::optional<GazePoint> Latest() = 0;
};

/// The central role of Bluetooth LE. Every callback arrives on the frame thread.
class BleCentral {
public:
    /// Part of the error text when Bluetooth is switched off.
    static inline const QString kNotEnabled = "Bluetooth LE Not Enabled";

    struct Advertisement {
        QString address;
        QString name;
        int rssi = 0;
        QByteArray bytes;
    };

    using Done = std::function<void()>;
    using Found = std::function<void(const Advertisement&)>;
    using CharacteristicFound =
        std::function<void(const QString& address, const QString& service, const QString& characteristic)>;
    using Received = std::function<void(const QString& address, const QByteArray& bytes)>;

    virtual ~BleCentral() = default;

    /// Exactly one callback follows. Throws when the device has no Bluetooth LE at all.
    virtual void Initialize(Done done, std::function<void(const QString& error)> failed) = 0;
    virtual void EnableBluetooth() = 0;
    virtual void Scan(Found found) = 0;
    virtual void StopScan() = 0;
    virtual void Connect(const QString& address, CharacteristicFound found, Done disconnected) = 0;
    virtual void Subscribe(const QString& service, const QString& characteristic, Received received) = 0;
    virtual void Disconnect(Done done) = 0;
    /// Ends whatever is going on, and forgets all callbacks.
    virtual void Deinitialize(Done done) = 0;
};

}  // namespace ovra
