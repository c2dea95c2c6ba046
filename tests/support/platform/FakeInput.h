/*
 * Stands in for the joystick, the gaze source and the Bluetooth radio, with answers that a test
 * sets through public fields. The first two are polled and answer from the fields' current values.
 * The radio works by callbacks, which it keeps for the test to call, and it logs several of its
 * calls in order in `calls`.
 */
#pragma once

#include <stdexcept>

#include <QStringList>

#include "platform/InputDevices.h"

namespace ovra::test {

struct FakeJoystick : JoystickButtons {
    [[nodiscard]] bool IsAnyHeld() override { return held; }

    bool held = false;
};

struct FakeGaze : GazeSource {
    [[nodiscard]] std::optional<GazePoint> Latest() override {
        // Every call with a point set counts the sample number up, from 1, so a gaze that rests on
        // one spot still gives new samples. Without a point the count stands still.
        return point ? std::optional(GazePoint{*point, ++samples}) : std::nullopt;
    }

    std::optional<QPointF> point;
    double samples = 0;
};

/// A Bluetooth radio whose every answer the test gives, by calling the callbacks that it keeps.
struct ScriptedBle : BleCentral {
    void Initialize(Done onDone, std::function<void(const QString&)> onFailed) override {
        // Logged before the throw, so an attempt without a radio shows in `calls` too, though
        // neither callback is kept then.
        calls.append("initialize");
        if (!present) {
            throw std::runtime_error("No Bluetooth");
        }
        initialized = std::move(onDone);
        failed = std::move(onFailed);
    }
    void EnableBluetooth() override { calls.append("enable"); }
    void Scan(Found onFound) override { found = std::move(onFound); }
    void StopScan() override {}
    void Connect(const QString& address, CharacteristicFound onFound, Done onDisconnected) override {
        calls.append("connect " + address);
        characteristic = std::move(onFound);
        disconnected = std::move(onDisconnected);
    }
    void Subscribe(const QString& /*service*/, const QString& uuid, Received onReceived) override {
        calls.append("subscribe " + uuid);
        received = std::move(onReceived);
    }
    // Reports completion at once, inside the call, and leaves no entry in `calls`.
    void Disconnect(Done done) override { done(); }
    void Deinitialize(Done done) override {
        calls.append("deinitialize");
        done();
    }

    bool present = true;
    QStringList calls;
    Done initialized;
    std::function<void(const QString&)> failed;
    Found found;
    CharacteristicFound characteristic;
    Done disconnected;
    Received received;
};

}  // namespace ovra::test
