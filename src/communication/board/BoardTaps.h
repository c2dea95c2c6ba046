#pragma once

#include <limits>

#include "data/views/PictogramReference.h"

namespace ovra {

/// What a tap on the board says and learns.
class BoardTaps {
public:
    static constexpr int kNoPictogram = std::numeric_limits<int>::max();

    /// Whether the name of a folder that is opened also goes into the sentence.
    [[nodiscard]] static bool AddsFolders();
    /// Whether the settings want the tapped element's name spoken.
    [[nodiscard]] static bool IsSpoken(const PictogramReference& tapped);
    [[nodiscard]] static bool IsReadingOff();

    /// Counts the symbol as a follower of the one tapped before it.
    void CountPair(int symbolID);
    /// The next symbol follows none.
    void ForgetLastSymbol() { lastPictogram_ = kNoPictogram; }
    [[nodiscard]] bool IsLastSet() const { return lastPictogram_ != kNoPictogram; }

private:
    /// The symbol that was tapped last.
    int lastPictogram_ = kNoPictogram;
};

}  // namespace ovra
