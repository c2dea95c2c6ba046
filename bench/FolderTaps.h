#pragma once

#include "bench/AppRun.h"
#include "ui/grid/GridContainer.h"

// The board's folder tap, the floor of the figures that open a screen.
namespace ovra::bench {

/// Whether every cell on show holds an entry of the grid's current folder, none being left from the one before.
[[nodiscard]] bool CellsFollow(const GridContainer& grid);

/// Opens the board, then from the tap on its first folder until that folder is painted with every picture, `taps`
/// times after one left out, and back each time.
[[nodiscard]] QList<double> BoardFolderTaps(AppRun& app, int taps);

}  // namespace ovra::bench
