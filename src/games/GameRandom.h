#pragma once

#include <functional>
#include <optional>

#include <QtGlobal>

namespace ovra {

/// A whole number from 0 up to, but not including, the bound. Games take one in their constructor, so that a test
/// can play them with a fixed seed.
using RandomSource = std::function<int(int bound)>;

/// Uniform, from a generator of its own. Without a seed, from the system's entropy.
[[nodiscard]] RandomSource SeededRandom(std::optional<quint32> seed = std::nullopt);

}  // namespace ovra
