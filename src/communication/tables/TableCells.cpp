/*
 * Sets how the grid draws a phrase and a whole table: each template's adjust function reads the
 * record behind the cell and fills in the look.
 */
#include "communication/tables/TableCells.h"

#include "data/Data.h"

namespace ovra {

CellTemplate PCommand() {
    return {.rules = {.respectHierarchy = false}, .adjust = [](const GridElement& cell, CellLook& look) {
                const auto entry = cell.EntryAs<CommandPictogram>();
                look.text = GetStringWithDisplayType(entry->command);
                look.shortened = false;
                look.badge = entry->HasRecording() ? "microphone" : "";
            }};
}

CellTemplate TableTile() {
    return {.rules = {.respectHierarchy = false}, .adjust = [](const GridElement& cell, CellLook& look) {
                look.symbolId = CoverOf(*cell.EntryAs<CommandView>());
                look.shortened = false;
                // The icon stands in when no entry has a picture to serve as cover.
                look.icon = look.symbolId == kNoSymbol ? "table" : "";
            }};
}

// Passes over entries whose symbol is gone or has no image. If the first entry's symbol is missing
// and the second's has no image, the third's is taken.
int CoverOf(const CommandView& table) {
    for (const CommandPictogram& entry : table.commands) {
        if (const PictogramPtr symbol = Data::GetPictogram(entry.pictogramID);
            symbol && !symbol->GetImage().isEmpty()) {
            return symbol->id;
        }
    }
    return kNoSymbol;
}

}  // namespace ovra
