#pragma once

#include <QDateTime>

namespace ovra {

/// The device's location service: asked for a position, it works a while and then has one or gives up.
class Location {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    /// All zero until there is a position.
    struct Fix {
        double latitude = 0;
        double longitude = 0;
        double altitude = 0;
        double horizontalAccuracy = 0;
        double verticalAccuracy = 0;
        QDateTime timestamp;
    };

    virtual ~Location() = default;

    /// Whether the user has switched the service on in the system.
    [[nodiscard]] virtual bool IsEnabledByUser() const = 0;
    virtual void Start() = 0;
    [[nodiscard]] virtual Status GetStatus() const = 0;
    [[nodiscard]] virtual Fix LastFix() const = 0;
    virtual void Stop() = 0;
};

}  // namespace ovra
