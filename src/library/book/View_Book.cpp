/*
 * Runs the symbol library screen: a grid shows symbols by catalog or as one flat list, narrowed by
 * a search text, and edit mode lets a selection be moved, deleted, renamed or edited. The grid
 * gets callbacks into this object, and a listing reads the tab and search text held at that
 * moment, so a new search text needs just a restart of the grid. Dialogs, pickers and the editor
 * answer later through callbacks wrapped in WhileAlive, and those acting on one symbol fetch it
 * again by id. After symbols change, the name index must be cleared before the grid lists them
 * again.
 */
#include "library/book/View_Book.h"

#include "data/Data.h"
#include "framework/text/TextFormat.h"
#include "library/book/LibraryLists.h"
#include "library/editor/View_EditElement.h"
#include "settings/TextTranslationModule.h"
#include "ui/controls/UiSounds.h"
#include "ui/dialogs/Information.h"
#include "ui/dialogs/ListController.h"
#include "ui/dialogs/PopUpText.h"
#include "ui/dialogs/PopUpYesNo.h"
#include "ui/grid/Pickers.h"
#include "ui/shell/AuthorizedEntry.h"
#include "ui/shell/View_LeftMenu.h"
#include "ui/shell/View_Menu.h"

namespace ovra {
namespace {

// Keys of the two sortings that Setup adds; the stored order comes from the grid's plain
// generator.
constexpr auto kAscending = "A-Z";
constexpr auto kDescending = "Z-A";
constexpr int kRenameLimit = 100;

void Warn(const QString& title, const QString& message) {
    Information::Create(title, message, {}, InfoType::Warning);
}

void WarnNoSelection() {
    Warn("Uwaga"_pl, "Musisz zaznaczyć przynajmniej jeden piktogram"_pl);
}

}  // namespace

View_Book::View_Book()
    : ViewContainer({.qml = "Ovra/Library/book/LibraryScreen.qml",
                     .title = "Biblioteka symboli"_pl,
                     .icon = "library",
                     .editable = true,
                     .hasTopBar = true}) {
    GridContainer* grid = &Container();
    // QML reads emptyFolder and folderName again on this signal, as both depend on the folder the
    // grid shows.
    connect(grid, &GridContainer::containerChanged, this, &View_Book::folderChanged);
    // The selected ids belong to the folder being left, so they are dropped rather than carried to
    // its parent.
    connect(grid, &GridContainer::wentBack, this, [this] {
        if (InEditMode()) {
            ClearSelection();
        }
    });
    connect(grid, &GridContainer::checkmarkClicked, this,
            [this](const GridElement* cell) { OnCheckMarkClick(cell->GetID()); });
    connect(grid, &GridContainer::cellHeld, this, [this](const GridElement* cell) { OnHeld(cell->GetID()); });
    connect(grid, &GridContainer::dragStarted, this, &View_Book::SetDragged);
    connect(grid, &GridContainer::dragEnded, this, [this] { SetDragged(nullptr); });
    connect(grid, &GridContainer::dropped, this, &View_Book::OnDrop);
    AddMenuAction("grid", "Ustawienia siatki"_pl, [this] { Container().SettingsOpen(); });
}

// The menu action keeps a reference to the exporter, which must therefore outlive that action.
void View_Book::AddExport(ExportImages& exporter) {
    AddMenuAction("download", "Eksportuj symbole"_pl, [&exporter] { exporter.PreparePack(); });
}

// The name index is emptied first, since symbols may have been renamed or added while the screen
// was closed. ShowCategories then sets the grid up anew, so the folder and tab shown before are
// not restored here; ReturnFromAdding does that itself.
void View_Book::Enable() {
    names_.Clear();
    ViewContainer::Enable();
    ClearSelection();
    ShowCategories();
}

void View_Book::EnableWithCategories() {
    Enable();
    ShowCategories();
}

void View_Book::Disable() {
    // Closing the search also gives the left bar its active menu back, so it is done before the
    // base class closes the view.
    SetSearching(false);
    ClearSelection();
    SetDragged(nullptr);
    ViewContainer::Disable();
}

// This is a toggle: a caller that wants edit mode on must know that it is off, as OnHeld checks
// first. The cells are refreshed because their look depends on the mode.
void View_Book::EditMode() {
    SetEditMode(!InEditMode());
    if (!InEditMode()) {
        ClearSelection();
    }
    Container().RefreshCells();
    ViewContainer::EditMode();
}

void View_Book::Back() {
    Disable();
    View_Menu::Instance()->Enable();
}

void View_Book::ShowCategories() {
    ShowTab(true);
}

void View_Book::ShowAll() {
    ShowTab(false);
}

// Both tabs share one grid, which is set up from scratch. The tab and the emptied search text must
// be in place before Init, because the generator reads them when it lists. The search is closed by
// setting its flag directly, without the grid restart that SetSearching could cause.
void View_Book::ShowTab(bool categories) {
    catalogsMode_ = categories;
    emit tabChanged();
    ClearSelection();
    searching_ = false;
    searchText_.clear();
    emit searchTextChanged();
    Container().Init(Setup());
}

void View_Book::Search(const QString& text) {
    // The exchange stores the new text and compares the old one with it, so setting the same text
    // again neither signals nor restarts the grid.
    if (std::exchange(searchText_, text) != text) {
        emit searchTextChanged();
        Container().Restart();
    }
}

void View_Book::SetSearching(bool searching) {
    // An unchanged state ends here, so the bar's menu and the name index are touched only on a
    // real opening or closing.
    if (std::exchange(searching_, searching) == searching) {
        return;
    }
    // Each search looks at the names as they are when it opens.
    names_.Clear();
    View_LeftMenu& bar = *View_LeftMenu::Instance();
    bar.SetActiveMenu(searching ? nullptr : bar.GetCurrentView());
    if (!searching) {
        Search({});
    }
    // Sent even when the text stayed the same, because the searching property is notified by this
    // signal too.
    emit searchTextChanged();
}

GridSetup View_Book::Setup() {
    // The lambdas hold this object and not copies of its state, so the tab, search text, selection
    // and edit mode are read whenever the grid calls them.
    GridSetup setup{.gridName = "bookGrid",
                    .generator = [this](int folderID) { return Listed(folderID, 0); },
                    .onClick = [this](GridElement& cell) { OnElementClick(cell); },
                    .cellTemplate = {.qml = "Ovra/Library/book/BookTile.qml",
                                     .holdable = true,
                                     .adjust =
                                         [this](const GridElement& cell, CellLook& look) {
                                             look.selectMode = InEditMode();
                                             look.marked = selected_.contains(cell.GetID());
                                         }},
                    .nameGetter = [](int folderID) { return Data::GetPictogramName(folderID); }};
    setup.sortingFunctions.Add(kAscending, [this](int folderID) { return Listed(folderID, 1); });
    setup.sortingFunctions.Add(kDescending, [this](int folderID) { return Listed(folderID, -1); });
    setup.FollowAccessMethod();
    return setup;
}

// The sign of the order picks the sorting: 1 is ascending, -1 descending and 0 keeps the stored
// order.
InitEntries View_Book::Listed(int folderID, int order) const {
    const library::NameOrder names = order > 0   ? library::NameOrder::Ascending
                                     : order < 0 ? library::NameOrder::Descending
                                                 : library::NameOrder::Stored;
    return library::ListedSymbols(Data::Pictograms(), folderID, catalogsMode_, searchText_, names, names_);
}

void View_Book::OnElementClick(GridElement& cell) {
    const PictogramPtr symbol = cell.Symbol();
    if (!symbol) {
        return;
    }
    // The flat list has no folders to enter, so a click there reads the name aloud, in edit mode
    // as well.
    if (!catalogsMode_) {
        UiSounds::Read(symbol->GetName());
        return;
    }
    if (!symbol->HasChildren() && !InEditMode()) {
        UiSounds::Read(symbol->GetName());
        cell.PulseAnimation();
        return;
    }
    // In edit mode a plain symbol is entered too, so that new symbols can be added inside it.
    searchText_.clear();
    SetSearching(false);
    emit searchTextChanged();
    if (InEditMode()) {
        ClearSelection();
    }
    Container().Change(symbol->id);
}

void View_Book::OnCheckMarkClick(int symbolID) {
    if (!InEditMode()) {
        return;
    }
    // The toggle works on a copy, because Select compares its argument with selected_ and would
    // see no change if that list had been altered already. With -3 and -5 selected, a click on -3
    // leaves -5, and another click gives -5, -3.
    QList<int> selection = selected_;
    if (!selection.removeOne(symbolID)) {
        selection.append(symbolID);
    }
    Select(selection);
}

void View_Book::OnHeld(int symbolID) {
    // The entry check may answer after the screen was left, hence the test for being active.
    // EditMode is called only when the mode is off, as it would otherwise switch it off and clear
    // the selection.
    AuthorizedEntry::Instance()->Knock(WhileAlive(this, [this, symbolID] {
        if (!IsActive()) {
            return;
        }
        if (!InEditMode()) {
            EditMode();
        }
        if (!selected_.contains(symbolID)) {
            Select(selected_ + QList<int>{symbolID});
        }
    }));
}

void View_Book::OnDrop(const EntryPtr& dragged, const EntryPtr& target) {
    if (!catalogsMode_ || !dragged || !target || dragged->GetID() == target->GetID()) {
        return;
    }
    const int draggedID = dragged->GetID();
    const int targetID = target->GetID();
    // Ids from 0 up are standard symbols and negative ones are own symbols: 12 is refused here,
    // while -12 goes on to the question.
    if (draggedID >= 0) {
        Information::Create("Uwaga"_pl, "Nie można przenosić piktogramów podstawowych."_pl);
        return;
    }
    // The source folder is noted at the drop, so the answer moves the symbol out of that folder
    // even if the grid shows another by then.
    const int fromID = Container().GetCurrentID();
    PopUpYesNo::Create("Przenieść element w hierarchii?"_pl, {}, WhileAlive(this, [this, draggedID, fromID, targetID] {
                           const PictogramPtr symbol = Data::GetPictogram(draggedID);
                           if (symbol && !library::MoveSymbol(*symbol, fromID, targetID)) {
                               Warn("Uwaga!"_pl, "Pominięto przeniesienie niektórych elementów."_pl);
                           }
                           Changed();
                       }));
}

void View_Book::SelectAll() {
    // What the grid lists, so that nothing is selected that the user has not seen: the search and the flat list
    // both count.
    QList<int> listed;
    for (const EntryPtr& entry : Container().InitList()) {
        listed.append(entry->GetID());
    }
    // With nothing listed this is true as well, so the call then clears the selection.
    const bool allSelected = std::ranges::all_of(listed, [this](int id) { return selected_.contains(id); });
    if (allSelected) {
        ClearSelection();
        return;
    }
    // Listed symbols are added to those already selected, which may include some that a search now
    // hides. With -2 selected and -1, -2 and 5 listed, the result is -2, -1, 5; calling it again
    // clears everything.
    QList<int> selection = selected_;
    for (const int id : std::as_const(listed)) {
        if (!selection.contains(id)) {
            selection.append(id);
        }
    }
    Select(selection);
}

void View_Book::MoveSelected() {
    if (!catalogsMode_) {
        Warn("Uwaga"_pl, "Aby przenosić piktogramy, przejdź do zakładki Kategorie"_pl);
        return;
    }
    if (selected_.isEmpty()) {
        WarnNoSelection();
        return;
    }
    const auto move = WhileAlive(this, [this](std::optional<int> targetID) {
        // An empty answer leaves the selection as it is. The optional itself is tested, so an id
        // of 0 counts as a target.
        if (targetID) {
            MoveTo(*targetID);
        }
    });
    PlacePicker::Instance()->PickPlace(
        {.title = "Przenieś piktogram do:"_pl, .callback = move, .pictogramsType = true});
}

void View_Book::MoveTo(int targetID) {
    const int fromID = Container().GetCurrentID();
    bool skipped = false;
    // The loop runs over a copy of the selection. An id whose symbol no longer exists is passed
    // over quietly; a refused move sets the flag, so several refusals give a single warning.
    for (const int id : QList(selected_)) {
        const PictogramPtr symbol = Data::GetPictogram(id);
        if (symbol && !library::MoveSymbol(*symbol, fromID, targetID)) {
            skipped = true;
        }
    }
    if (skipped) {
        Warn("Uwaga!"_pl, "Pominięto przeniesienie niektórych elementów."_pl);
    }
    Finish();
}

void View_Book::DeleteSelected() {
    if (selected_.isEmpty()) {
        WarnNoSelection();
        return;
    }
    const QString question = TextTranslationModule::GetCounted("Usunąć {0} {0:element|elementy|elementów}?"_pl,
                                                               {QString::number(SelectedCount())});
    PopUpYesNo::Create(question, {}, WhileAlive(this, [this] { DeleteNow(); }));
}

// Standard symbols stay and are reported once, after the grid has been refreshed. The selection is
// cleared even when nothing in it could be deleted.
void View_Book::DeleteNow() {
    bool skippedBasic = false;
    for (const int id : QList(selected_)) {
        // An own member whose only catalog went earlier in this run is gone already.
        if (const PictogramPtr symbol = Data::GetPictogram(id); !symbol) {
            continue;
        } else if (!symbol->IsCustom()) {
            skippedBasic = true;
        } else {
            symbol->RemovePictogram();
        }
    }
    Finish();
    if (skippedBasic) {
        Warn("Uwaga!"_pl, "Zaznaczono piktogramy podstawowe. Pominięto ich usunięcie"_pl);
    }
}

void View_Book::DeleteTile(int symbolID) {
    const PictogramPtr symbol = Data::GetPictogram(symbolID);
    if (!symbol) {
        return;
    }
    if (!symbol->IsCustom()) {
        Information::Create("Uwaga"_pl, "Nie można modyfikować piktogramów podstawowych"_pl);
        return;
    }
    // Only the id is kept while the question is open, and the symbol is fetched again on the
    // answer, as it may be gone by then. The id leaves the selection too, so that no later action
    // works on a deleted symbol.
    PopUpYesNo::Create("Usunąć piktogram permanentnie?"_pl, {}, WhileAlive(this, [this, symbolID] {
                           if (const PictogramPtr doomed = Data::GetPictogram(symbolID)) {
                               doomed->RemovePictogram();
                           }
                           selected_.removeAll(symbolID);
                           emit selectionChanged();
                           Changed();
                       }));
}

void View_Book::EditSelected() {
    if (selected_.size() != 1) {
        Warn("Uwaga"_pl, "Do edycji zaznacz tylko jeden piktogram"_pl);
        return;
    }
    const PictogramPtr symbol = Data::GetPictogram(selected_.first());
    if (!symbol) {
        return;
    }
    // The folder is read before the screen closes, because the editor is given it along with the
    // symbol.
    const int folderID = Container().GetCurrentID();
    ClearSelection();
    Disable();
    View_EditElement::Instance()->EnableFromView(symbol,
                                                 WhileAlive(this,
                                                            [this] {
                                                                // Enable opens the screen outside edit mode, so the
                                                                // toggle after it switches the mode on.
                                                                Enable();
                                                                EditMode();
                                                            }),
                                                 folderID);
}

void View_Book::AdditionalFunctionsForSelected() {
    const auto rename = WhileAlive(this, [this](ListController& list) {
        list.Clear();
        // The selection is checked when the entry is chosen, not when the toolbox opens, so the
        // toolbox also opens with nothing selected.
        if (selected_.size() != 1) {
            Information::Create("Uwaga"_pl, "Do edycji zaznacz tylko jeden piktogram"_pl);
        } else if (selected_.first() >= 0) {
            Information::Create("Uwaga"_pl, "Nie można modyfikować piktogramów podstawowych"_pl);
        } else {
            Rename(selected_.first());
        }
    });
    ListController::Create("Szybki przybornik"_pl,
                           {{.title = TextTranslationModule::GetWord("Zmień nazwę"_pl), .onClick = rename}});
}

void View_Book::Rename(int symbolID) {
    const PictogramPtr symbol = Data::GetPictogram(symbolID);
    if (!symbol) {
        return;
    }
    const auto accept = WhileAlive(this, [this, symbolID](const QString& name) {
        if (const PictogramPtr renamed = Data::GetPictogram(symbolID); renamed && renamed->IsCustom()) {
            renamed->SetName(name);
        }
        // Closing and reopening the screen clears the name index and builds the grid again, so the
        // new name is listed; it also brings the user back to the categories tab.
        Disable();
        Enable();
    });
    PopUpText::Create({.title = "Zmień nazwę"_pl,
                       .placeholder = symbol->GetName(),
                       .onAccept = accept,
                       .text = symbol->GetName(),
                       .characterLimit = kRenameLimit});
}

void View_Book::GoToNewPictogram() {
    if (!addSymbols_) {
        return;
    }
    // Folder, way back and tab are copied before Disable, since reopening the library sets up the
    // grid and the tab anew.
    const int folderID = Container().GetCurrentID();
    const QList<GridContainer::BackParams> backwards = Container().Backwards();
    const bool categories = catalogsMode_;
    Disable();
    addSymbols_(folderID, WhileAlive(this, [this, folderID, backwards, categories] {
                    ReturnFromAdding(folderID, backwards, categories);
                }));
}

// Puts the library back where adding began. Enable always lands on the categories tab, so the flat
// list needs ShowAll after it. The way back and the folder are set last, because setting up the
// grid earlier in this method would replace them.
void View_Book::ReturnFromAdding(int folderID, const QList<GridContainer::BackParams>& backwards, bool categories) {
    if (categories) {
        EnableWithCategories();
    } else {
        Enable();
        ShowAll();
    }
    EditMode();
    Container().SetBackwards(backwards);
    Container().Change(folderID, false);
    if (const PictogramPtr folder = Data::GetPictogram(folderID); folder && folder->HasChildren()) {
        // Brings the grid to the folder's last child. The check above guards last(), which needs a
        // list that is not empty.
        Container().SetOnElement(folder->Children.last());
    }
}

// Cells are redrawn and the signal is sent only when the list differs, so clearing an empty
// selection costs nothing. Order counts in the comparison: the same ids in another order are a
// change.
void View_Book::Select(QList<int> symbolIDs) {
    if (symbolIDs != selected_) {
        selected_ = std::move(symbolIDs);
        Container().RefreshCells();
        emit selectionChanged();
    }
}

void View_Book::Finish() {
    ClearSelection();
    Changed();
}

void View_Book::Changed() {
    // Cleared before the refresh, as the grid would otherwise list with names from before the
    // change.
    names_.Clear();
    Container().Refresh();
}

void View_Book::SetDragged(const EntryPtr& dragged) {
    // On the flat tab a drag counts as none, matching OnDrop, which ignores drops there.
    const int id = dragged && catalogsMode_ ? dragged->GetID() : kNoSymbol;
    if (std::exchange(dragged_, id) != id) {
        emit dragChanged();
    }
}

QString View_Book::EmptyFolder() const {
    const GridContainer& grid = Container();
    // During a search an empty grid says nothing about the folder, so no name is given then.
    if (!catalogsMode_ || !grid.IsActive() || !searchText_.isEmpty()) {
        return {};
    }
    const PictogramPtr folder = Data::GetPictogram(grid.GetCurrentID());
    return folder && !folder->HasChildren() ? folder->GetName().toUpper() : QString();
}

QString View_Book::FolderName() const {
    const int folderID = Container().GetCurrentID();
    return Container().CheckRoot(folderID) || !catalogsMode_ ? QString() : Data::GetPictogramName(folderID);
}

}  // namespace ovra
