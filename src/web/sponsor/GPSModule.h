#pragma once

#include "framework/scene/SefuBehaviour.h"
#include "platform/system/Location.h"

namespace ovra {

/// Asks the device's location service once for a position and keeps it. Nothing reads the position yet, so the scene
/// leaves it out: it would ask for the location at every start for nothing.
class GPSModule : public SefuBehaviour {
    Q_OBJECT

public:
    /// How long the service may take to find a position, in waits of a second.
    static constexpr int kMostWaits = 20;

    explicit GPSModule(Location& service) : service_(service) {}

    void OnAppStart() override { Enable(); }

    /// Asks for a position again.
    void Enable();
    /// Whether a position has arrived.
    [[nodiscard]] bool IsEnabledAndReady() const { return location_.latitude != 0; }
    /// Latitude and longitude.
    [[nodiscard]] std::pair<float, float> GetMyPosition() const;
    [[nodiscard]] const Location::Fix& LastLocation() const { return location_; }
    /// Tells the user that the module needs a restart once the service is on.
    static void SkipCallback();

private:
    void Wait(int waitsLeft);

    Location& service_;
    Location::Fix location_;
};

}  // namespace ovra
