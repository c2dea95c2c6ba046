/*
 * Joins the shelf, the editor, the reader and the grid into one screen. The shelf's signals drive
 * the display: `switched` clears the grid, then `changed` leads to ShowTable, which fills it from
 * the shelf's entries and refreshes the titles. The grid's signals come back as positions in the
 * table on show, and go to the editor for checkmarks and drops; a click goes to the reader. Enable
 * opens the shelf and Disable closes it.
 */
#include "communication/tables/View_Communicate.h"

#include "communication/board/BoardPictures.h"
#include "communication/tables/TableCells.h"
#include "communication/tables/TableLists.h"
#include "platform/Profile.h"
#include "settings/UserConfig.h"
#include "ui/dialogs/Toast.h"

namespace ovra {

// The editor and the reader are given shelf_, so it has to be declared before them.
View_Communicate::View_Communicate(AudioOutput& output, Microphone& microphone)
    : ViewContainer({.qml = "Ovra/Communication/tables/TablesScreen.qml",
                     .title = "Tablice komunikacyjne"_pl,
                     .icon = "table",
                     .editable = true,
                     .hasTopBar = true}),
      editor_(shelf_, microphone, this),
      reader_(shelf_, output, this) {
    const auto leaveEditMode = [this] { SetEditMode(false); };
    connect(&shelf_, &TableShelf::switched, &Container(), &GridContainer::Clear);
    connect(&shelf_, &TableShelf::changed, this, &View_Communicate::ShowTable);
    connect(&shelf_, &TableShelf::tableRemoved, this, leaveEditMode);
    connect(&editor_, &TableEditor::symbolsPicked, this, leaveEditMode);
    connect(&editor_, &TableEditor::selectionChanged, &Container(), &GridContainer::RefreshCells);
    connect(&reader_, &TableReader::storyReached, this, &View_Communicate::Pulse);
    connect(this, &View::editModeChanged, this, [this] {
        // The selection belongs to one stay in edit mode, so entering and leaving both empty it.
        editor_.Select({});
        Container().RefreshCells();
    });
    FollowGrid();
    AddMenu();
}

void View_Communicate::Enable() {
    ViewContainer::Enable();
    shelf_.Open();
}

void View_Communicate::EnableWithView(int view) {
    Enable();
    // Open has already shown the remembered table; this replaces it without a Remember, so the
    // stored choice stays.
    shelf_.Show(view);
}

void View_Communicate::Disable() {
    reader_.StopRecording();
    // The `changed` that follows also stops a story and, with no tables left, lets ShowTable only
    // refresh the titles.
    shelf_.Close();
    SetDragged(nullptr);
    ViewContainer::Disable();
}

void View_Communicate::EditMode() {
    SetEditMode(!InEditMode());
    View::EditMode();
}

void View_Communicate::SwitchView(bool right) {
    const int direction = right ? 1 : -1;
    // Goes round at the ends: from table 0 of three, left gives (0 - 1 + 3) % 3 = 2. A single
    // table is its own neighbour, so the same one stays and the hint is shown instead.
    shelf_.Show(shelf_.Neighbour(direction));
    shelf_.Remember();
    if (HasNeighbours()) {
        emit stepped(direction);
    } else {
        Toast::Create("Dodaj kolejną tablicę, aby przełączać widoki"_pl);
    }
}

void View_Communicate::ShowAllTables() {
    TableLists::ShowAllTables(shelf_);
}

void View_Communicate::DeleteDragged() {
    // An entry dragged since before the last change of the table has no position any more.
    if (const int position = dragged_ ? dragged_->GetID() : -1; position >= 0) {
        editor_.Delete({position});
    }
}

bool View_Communicate::AddView(const CommandView& table) {
    // An open shelf has at least one table, so a count of 0 means the screen is closed. The table
    // is then added to the stored list directly, and the next Open reads it.
    if (shelf_.Count() == 0) {
        return UserConfig::SaveCommunicationTables(UserConfig::GetCommunicationTables() << table);
    }
    shelf_.Append({table});
    return true;
}

QList<CommandView> View_Communicate::GetAllTables() {
    return ReadTables(Profile::DataPath(UserFiles::kCommandsViews));
}

QVariantMap View_Communicate::TitleAt(int step) const {
    // With two tables, step -1 and step 1 give the same one. A closed shelf gives an empty title,
    // since Neighbour divides by the count.
    const CommandView table = shelf_.Count() > 0 ? shelf_.Views()[shelf_.Neighbour(step)] : CommandView();
    const int cover = CoverOf(table);
    return {{"name", table.name}, {"symbolId", cover}, {"hasCover", cover != kNoSymbol}};
}

void View_Communicate::AddMenu() {
    AddMenuAction("table", "Wybierz tablicę"_pl, [this] { ShowAllTables(); });
    AddMenuAction("add", "Nowa tablica"_pl, [this] { TableLists::AddNewTable(shelf_); }).SetGuarded();
    AddMenuAction("edit", "Zarządzaj tablicami"_pl, [this] { TableLists::SwitchViewWithEdit(shelf_); }).SetGuarded();
    AddMenuAction("tableSet", "Dodaj zestaw startowy"_pl, [this] {
        TableLists::CreateStartStructure(shelf_);
    }).SetGuarded();
    AddMenuAction("grid", "Ustawienia siatki"_pl, [this] { Container().SettingsOpen(); });
    AddMenuAction("picture", "Zapisz obraz tablicy"_pl, [this] { BoardPictures::TakeScreenshot(*this); });
}

void View_Communicate::FollowGrid() {
    const GridContainer* grid = &Container();
    connect(grid, &GridContainer::cellHeld, this, [this](const GridElement* cell) { OnElementHeld(cell->GetID()); });
    connect(grid, &GridContainer::checkmarkClicked, this,
            [this](const GridElement* cell) { editor_.OnCheckmarkClick(cell->GetID()); });
    connect(grid, &GridContainer::dragStarted, this, &View_Communicate::SetDragged);
    connect(grid, &GridContainer::dragEnded, this, [this] { SetDragged(nullptr); });
    connect(grid, &GridContainer::dropped, this, [this](const EntryPtr& dragged, const EntryPtr& target) {
        editor_.ReplaceElements(dragged->GetID(), target->GetID());
    });
}

void View_Communicate::ShowTable() {
    if (shelf_.Count() > 0) {
        GridSetup setup{.gridName = "communicatorView",
                        .generator = [this](int /*folderID*/) { return shelf_.Entries(); },
                        .onClick = [this](GridElement& cell) { OnElementClick(cell); },
                        .backEnabled = false,
                        .cellTemplate = EntryTile()};
        setup.FollowAccessMethod();
        // A change within one table keeps the place.
        Container().Init(std::move(setup), !Container().IsActive());
    }
    emit titlesChanged();
}

CellTemplate View_Communicate::EntryTile() const {
    CellTemplate tile = PCommand();
    tile.qml = "Ovra/Ui/grid/DraggableTile.qml";
    tile.holdable = true;
    // plain keeps the template's own adjust, which this assignment replaces; it runs first and the
    // edit marks are set on top.
    tile.adjust = [this, plain = tile.adjust](const GridElement& cell, CellLook& look) {
        plain(cell, look);
        look.selectMode = InEditMode();
        look.marked = editor_.IsSelected(cell.GetID());
    };
    return tile;
}

void View_Communicate::OnElementClick(GridElement& cell) {
    cell.PulseAnimation();
    const auto entry = cell.EntryAs<CommandPictogram>();
    UserConfig::AddStatistic(entry->pictogramID, PictogramStatistic::Tables);
    reader_.ReadElement(*entry);
}

void View_Communicate::OnElementHeld(int position) {
    AccessGuard::Instance()->Knock(shelf_.WhileShown([this, position] {
        // EditMode toggles, so holding a cell while editing ends it. On entering, editModeChanged
        // empties the selection, so the held entry has to be selected afterwards.
        EditMode();
        if (InEditMode()) {
            editor_.Select({position});
        }
    }));
}

void View_Communicate::SetDragged(const EntryPtr& entry) {
    dragged_ = entry;
    emit draggingChanged();
}

void View_Communicate::Pulse(int position) const {
    // The cells are searched by position, because entries without a symbol leave gaps; a position
    // with no cell pulses nothing.
    for (GridElement* cell : Container().Elements()) {
        if (cell->GetID() == position) {
            cell->PulseAnimation();
        }
    }
}

}  // namespace ovra
