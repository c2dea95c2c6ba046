#pragma once

#include "communication/tables/TableShelf.h"

// The pickers and dialogs in which whole tables are chosen and managed.
namespace ovra::TableLists {

/// All tables as tiles; a tap shows one.
void ShowAllTables(TableShelf& shelf);
/// The tables that are not on show. No callback when the user declines.
void PickOtherTable(const TableShelf& shelf, const IntMethod& callback);

/// The list in which tables are added, renamed, moved and deleted.
void SwitchViewWithEdit(TableShelf& shelf);
void AddNewTable(TableShelf& shelf);
/// Asks, and appends the starter set.
void CreateStartStructure(TableShelf& shelf);

}  // namespace ovra::TableLists
