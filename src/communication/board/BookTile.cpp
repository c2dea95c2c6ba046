/*
 * Picks a symbol to stand for a whole book and applies it to the book's cell in a grid, together
 * with a mark on the current book.
 */
#include "communication/board/BookTile.h"

#include "data/Data.h"

namespace ovra {

int CoverOf(const DataReferenceTree& book) {
    for (const auto& [id, reference] : book.References()) {
        const PictogramPtr symbol = reference->GetPictogram();
        // The root symbol and symbols without an image are passed over; the first other one in the
        // order of References wins.
        if (symbol && symbol->id != kRootSymbol && !symbol->GetImage().isEmpty()) {
            return symbol->id;
        }
    }
    return kNoSymbol;
}

CellTemplate BookTile() {
    return {.adjust = [](const GridElement& cell, CellLook& look) {
        if (const ViewPtr book = cell.EntryAs<DataReferenceTree>()) {
            look.symbolId = CoverOf(*book);
            // The icon fills in only when there is no cover to show.
            look.icon = look.symbolId == kNoSymbol ? "book" : "";
            look.marked = book->StructID() == Data::CurrentView();
        }
    }};
}

}  // namespace ovra
