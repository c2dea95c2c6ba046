/*
 * Wraps a random engine in a callable; copies of that callable share the engine and so draw from
 * one sequence.
 */
#include "games/GameRandom.h"

#include <memory>
#include <random>

namespace ovra {

RandomSource SeededRandom(std::optional<quint32> seed) {
    auto engine = std::make_shared<std::mt19937>(seed ? *seed : std::random_device{}());
    return [engine](int bound) {
        if (bound <= 1) {
            return 0;
        }
        return std::uniform_int_distribution<int>(0, bound - 1)(*engine);
    };
}

}  // namespace ovra
