#pragma once

#include <array>
#include <cstddef>

namespace ovra {

/// Recognises the console's gesture: a fixed sequence of finger counts, made without lifting the hand.
class ConsoleGesture {
public:
    static constexpr std::array kCounts{1, 2, 1, 2, 3, 2, 3};

    /// Takes the number of fingers on the screen now, and answers whether that completes the gesture.
    bool Step(int fingers) {
        if (matched_ > 0 && fingers == kCounts.at(matched_ - 1)) {
            return false;
        }
        matched_ = fingers == kCounts.at(matched_) ? matched_ + 1 : 0;
        const bool complete = matched_ == kCounts.size();
        if (complete) {
            matched_ = 0;
        }
        return complete;
    }

private:
    std::size_t matched_ = 0;
};

}  // namespace ovra
