#pragma once

#include <optional>

namespace ovra {

/// The battery that the device itself runs on.
class Battery {
public:
    virtual ~Battery() = default;

    /// From 0 to 100; none without a battery, or when it does not tell.
    [[nodiscard]] virtual std::optional<double> ChargePercent() const = 0;
};

}  // namespace ovra
