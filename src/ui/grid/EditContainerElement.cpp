/*
 * Flips the visible flag of a cell's symbol and saves at once; a cell without a symbol changes
 * nothing.
 */
#include "ui/grid/EditContainerElement.h"

#include "data/Data.h"
#include "data/user/SymbolMarks.h"

namespace ovra::EditContainerElement {

void HideElement(const GridElement& cell) {
    if (const PictogramPtr symbol = cell.Symbol()) {
        symbol->visible = !symbol->visible;
        SymbolMarks::SaveVisibles();
    }
}

}  // namespace ovra::EditContainerElement
