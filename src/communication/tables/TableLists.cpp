/*
 * Builds the tile picker, the edit list and the small dialogs through which a TableShelf is
 * changed. Rows and dialogs hold the index of a table, not the table itself, so the answers to
 * dialogs are wrapped in WhileShown and dropped once another table has come on show. The edit list
 * is a snapshot of the shelf; an action that changes the tables closes it instead of updating its
 * rows.
 */
#include "communication/tables/TableLists.h"

#include "communication/tables/StarterTables.h"
#include "communication/tables/TableCells.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/ListController.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/grid/Pickers.h"

namespace ovra::TableLists {
namespace {

constexpr int kLongestNewName = 50;
constexpr int kLongestChangedName = 100;

// A leftOut of nullopt equals no index, so all tables are offered; with leftOut 1 of three tables,
// the tiles are 0 and 2. The tiles are copies, and only the chosen index goes to the callback.
void Pick(const TableShelf& shelf, const QString& title, std::optional<int> leftOut, const IntMethod& callback) {
    InitEntries tables;
    for (const CommandView& table : shelf.Views()) {
        if (table.myID != leftOut) {
            tables.append(std::make_shared<CommandView>(table));
        }
    }
    const auto answer = [callback](const EntryPtr& table) {
        if (table) {
            callback(table->GetID());
        }
    };
    PlacePicker::Instance()->PickEntry(
        {.title = title, .entries = tables, .cellTemplate = TableTile(), .callback = shelf.WhileShown(answer)});
}

// The list may be gone by the time a dialog over it is answered, so the bare reference is used
// only while the list lives.
VoidMethod Closing(ListController& list) {
    return WhileAlive(&list, [&list] { list.Clear(); });
}

void Rename(TableShelf& shelf, int id, ListController& list) {
    const auto rename = [&shelf, id, close = Closing(list)](const QString& name) {
        shelf.Rename(id, name);
        // This may replace the object that WhileShown watches; close depends on the list alone and
        // still runs.
        shelf.Show(id);
        close();
    };
    PopUpText::Create({.title = "Zmień nazwę"_pl,
                       .placeholder = "Podaj tekst"_pl,
                       .onBack = Closing(list),
                       .onAccept = shelf.WhileShown(rename),
                       .text = shelf.Views()[id].name,
                       .characterLimit = kLongestChangedName});
}

void Delete(TableShelf& shelf, int id, ListController& list) {
    // An open shelf keeps at least one table, because RemoveTable goes on to show one of those
    // left.
    if (shelf.Count() == 1) {
        Information::Create("Uwaga!"_pl, "Nie można usunąć ostatniej tablicy."_pl);
        return;
    }
    PopUpYesNo::Create("Usunąć tablicę wraz z danymi?"_pl, {}, shelf.WhileShown([&shelf, id, close = Closing(list)] {
        // The rows still carry the indices from before the removal, so the list goes first.
        close();
        shelf.RemoveTable(id);
    }));
}

ListAction Moving(TableShelf& shelf, int id, int place) {
    // An empty action stands for a move past either end: of three tables, index 0 has no place -1
    // and index 2 no place 3.
    if (place < 0 || place >= shelf.Count()) {
        return {};
    }
    return shelf.WhileShown([&shelf, id, place](ListController& list) {
        shelf.SwapTables(id, place);
        list.Clear();
        ShowAllTables(shelf);
    });
}

ListRow RowOf(TableShelf& shelf, const CommandView& table) {
    const int id = table.myID;
    return {.title = table.name,
            .onClick = [&shelf, id](ListController& /*list*/) { shelf.Show(id); },
            .closeAfterClick = true,
            .onDelete = shelf.WhileShown([&shelf, id](ListController& list) { Delete(shelf, id, list); }),
            .onUp = Moving(shelf, id, id - 1),
            .onDown = Moving(shelf, id, id + 1),
            .onEdit = shelf.WhileShown([&shelf, id](ListController& list) { Rename(shelf, id, list); }),
            .selected = id == shelf.CurrentView()};
}

}  // namespace

void ShowAllTables(TableShelf& shelf) {
    Pick(shelf, "Tablice komunikacyjne"_pl, std::nullopt, [&shelf](int id) { shelf.Show(id); });
    PlacePicker::Instance()->AdditionalButtonInitialize("edit", "Edytuj"_pl, [&shelf] {
        AccessGuard::Instance()->Knock(shelf.WhileShown([&shelf] {
            // In this order, so that the list keeps the back key.
            PlacePicker::Instance()->Close();
            SwitchViewWithEdit(shelf);
        }));
    });
}

void PickOtherTable(const TableShelf& shelf, const IntMethod& callback) {
    Pick(shelf, "Przenieś do tablicy"_pl, shelf.CurrentView(), callback);
}

void SwitchViewWithEdit(TableShelf& shelf) {
    QList<ListRow> rows;
    for (const CommandView& table : shelf.Views()) {
        rows.append(RowOf(shelf, table));
    }
    const auto add = [&shelf](ListController& list) {
        list.Disable();
        AddNewTable(shelf);
    };
    ListController::Create("Tablice komunikacyjne"_pl, rows, {.onAdd = add, .searchEnabled = true});
}

void AddNewTable(TableShelf& shelf) {
    const auto add = [&shelf](const QString& name) {
        CommandView table;
        table.name = name;
        shelf.Append({table});
        // Append puts the table last, so with three tables before, the new one is index 3.
        shelf.Show(shelf.Count() - 1);
    };
    PopUpText::Create({.title = "Dodaj tablicę."_pl,
                       .placeholder = "Podaj nazwę tablicy"_pl,
                       .onAccept = shelf.WhileShown(add),
                       .characterLimit = kLongestNewName});
}

void CreateStartStructure(TableShelf& shelf) {
    // Unlike AddNewTable, this leaves the table on show as it is; the set follows the tables
    // already there.
    PopUpYesNo::Create("Czy chcesz dodać zestaw widoków wraz z wyrażeniami?"_pl, {},
                       shelf.WhileShown([&shelf] { shelf.Append(StarterTables::Set()); }));
}

}  // namespace ovra::TableLists
