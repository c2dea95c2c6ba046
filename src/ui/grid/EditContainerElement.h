#pragma once

#include "ui/grid/GridElement.h"

// What the buttons of a cell in edit mode do to its symbol.
namespace ovra::EditContainerElement {

/// Hides the cell's symbol everywhere, or shows a hidden one again, and saves that. Refresh the grid afterwards.
void HideElement(const GridElement& cell);

}  // namespace ovra::EditContainerElement
