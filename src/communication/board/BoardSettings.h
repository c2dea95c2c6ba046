#pragma once

namespace ovra {

/// Registers the settings of the board and of the sentence above it: what a tile shows, what a tap adds and says, and
/// whether the next words are suggested.
void RegisterBoardSettings();

}  // namespace ovra
