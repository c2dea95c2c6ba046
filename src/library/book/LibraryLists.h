#pragma once

#include "data/symbols/Pictogram.h"

// What the library lists and what it may change, without a window.
namespace ovra::library {

enum class NameOrder { Stored, Ascending, Descending };

/// In the categories tab without a search, the members of `folderID`; otherwise every symbol that lies in some
/// catalog, with those whose names hold `search` (in any letter case) when one is given. Visibility plays no part.
[[nodiscard]] InitEntries ListedSymbols(const PictogramTable& symbols, int folderID, bool catalogsMode,
                                        const QString& search, NameOrder order);

/// Moves an own symbol from one catalog into another. A standard symbol is refused, and so is a target that is the
/// symbol itself or lies inside it, before any link is undone: the symbol would hold itself, and every walk down the
/// catalogs would go round for ever.
bool MoveSymbol(Pictogram& symbol, int fromID, int toID);

}  // namespace ovra::library
