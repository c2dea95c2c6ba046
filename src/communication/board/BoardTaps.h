#pragma once

#include "data/views/PictogramReference.h"

// What a tap on the board says and learns.
namespace ovra::BoardTaps {

/// Whether the name of a folder that is opened also goes into the sentence.
[[nodiscard]] bool AddsFolders();
/// Whether the settings want the tapped element's name spoken.
[[nodiscard]] bool IsSpoken(const PictogramReference& tapped);
[[nodiscard]] bool IsReadingOff();

/// Counts the symbol as a follower of the one tapped before it.
void CountPair(int symbolID);
/// The next symbol follows none.
void ForgetLastSymbol();

}  // namespace ovra::BoardTaps
