#pragma once

namespace ovra {

/// What one press of a layer's buttons does, in the composer and the painter alike, for those who cannot drag.
struct LayerSteps {
    /// Of the picture's longer side.
    static constexpr double kMove = 0.05;
    static constexpr double kScale = 1.1;
    /// Degrees.
    static constexpr double kTurn = 15;
    /// The bounds of a layer's scale, whichever way it is scaled.
    static constexpr double kMinScale = 0.1;
    static constexpr double kMaxScale = 5;
};

}  // namespace ovra
