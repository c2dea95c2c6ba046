#pragma once

#include "settings/records/CommandView.h"
#include "ui/grid/GridElement.h"

namespace ovra {

/// The tile of an entry: its whole phrase, and a microphone when it has a recording.
[[nodiscard]] CellTemplate PCommand();
/// The tile of a whole table: its name and its cover.
[[nodiscard]] CellTemplate TableTile();

/// The symbol of the first entry that has a picture; `kNoSymbol` when none has.
[[nodiscard]] int CoverOf(const CommandView& table);

}  // namespace ovra
