#pragma once

#include <random>

namespace ovra {

/// The games' source of chance. Each game owns one; a test seeds it, so that a deal or a throw comes out the same.
class GameDice {
public:
    GameDice() : engine_(std::random_device{}()) {}
    explicit GameDice(unsigned seed) : engine_(seed) {}

    /// A whole number from `low` up to, but not including, `high`; `low` when the range is empty.
    int Int(int low, int high) {
        if (high <= low + 1) {
            return low;
        }
        return std::uniform_int_distribution<int>(low, high - 1)(engine_);
    }
    /// From `low` to `high`.
    double Float(double low, double high) {
        if (high <= low) {
            return low;
        }
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace ovra
