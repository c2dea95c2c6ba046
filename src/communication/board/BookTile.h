#pragma once

#include "data/views/DataReferenceTree.h"
#include "ui/grid/GridElement.h"

// How a whole book is shown.
namespace ovra {

/// The book's first symbol that has a picture; `kNoSymbol` when none has.
[[nodiscard]] int CoverOf(const DataReferenceTree& book);

/// The cell of a grid whose entries are books.
[[nodiscard]] CellTemplate BookTile();

}  // namespace ovra
