/*
 * Keeps the folder on show, its entries and the way back in step with the layout. A change of
 * folder sets the current id, has RefreshObjectsList call the generator and pass the entry count
 * to the layout, and only then chooses a page and emits `containerChanged`. Settings take another
 * path: they are loaded into the parameters, completed from the setup and handed to the layout by
 * ApplyParameters. While the grid is inactive, no entries are generated and no row or column
 * counts are stored.
 */
#include "ui/grid/GridContainer.h"

#include "platform/Log.h"
#include "ui/controls/AccessState.h"
#include "ui/controls/UiSounds.h"
#include "ui/grid/GridContainerSettings.h"
#include "ui/grid/GridSlot.h"
#include "ui/shell/AuthorizedEntry.h"

namespace ovra {

void GridSetup::FollowAccessMethod() {
    if (AccessState::Instance()->IsPaginationOnly()) {
        style = PaginationStyle::none;
        forceStyle = true;
        paginStyleNoEditable = true;
    }
}

GridContainer::GridContainer(QObject* parent) : QObject(parent) {
    // Without this the QML engine could take ownership of a grid that has no parent and delete it
    // under its C++ owner.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    connect(&layout_, &GridLayout::rowsChanged, this, &GridContainer::SaveRC);
}

GridContainer::~GridContainer() = default;

void GridContainer::Init(GridSetup setup, bool forceInit) {
    if (!forceInit && active_) {
        Refresh();
        return;
    }
    // Clear flushes the parameters of the previous set-up, so it has to run before Load replaces
    // them.
    Clear();
    setup_ = std::move(setup);
    // RefreshObjectsList would give an empty list and SaveRC would store nothing if this were
    // still false.
    active_ = true;
    currentID_ = setup_.startID;

    parameters_.Load(setup_.gridName);
    // Has to be asked before CompleteParameters fills in a missing value: a stored 5 means
    // percent, while a 5 from the setup means pixels.
    const bool spacingStored = parameters_.Spacing().has_value();
    CompleteParameters();
    ApplyParameters(spacingStored);
    RefreshObjectsList();
    SetPage(1);
}

void GridContainer::Clear() {
    // Switched off first, so that a change of rows caused by emptying the grid is not stored by
    // SaveRC.
    active_ = false;
    initList_.clear();
    protected_.reset();
    ClearBackwards();
    layout_.ShowPage(1);
    parameters_.Flush();
    emit cleared();
}

void GridContainer::Restart() {
    if (!active_) {
        Init(setup_);
        return;
    }
    protected_.reset();
    backwards_.clear();
    currentID_ = setup_.startID;
    // Set up anew, a grid would read its spacing from its file, where it is a share of the column.
    if (!layout_.Shape().spacingInPercent) {
        ApplyParameters(true);
    }
    RefreshObjectsList();
    SetPage(1);
}

void GridContainer::Change(int folderID, bool collectBackward, int page) {
    UiSounds::Click();
    if (collectBackward) {
        // Going from folder 3 into 7 stores 3 as parent and 7 as child; ChangeBack then loads 3
        // and shows the place of entry 7.
        backwards_.append({currentID_, folderID});
    }
    currentID_ = folderID;
    RefreshObjectsList();
    SetPage(page);
}

void GridContainer::ChangeBack() {
    if (backwards_.isEmpty()) {
        // With no step to take back, the current folder is loaded again at its first page.
        Change(currentID_, false);
        return;
    }
    if (CheckIfScrollStyle()) {
        UiSounds::Click();
    }
    const BackParams step = backwards_.takeLast();
    currentID_ = step.parentID;
    // The parent's entries must be listed before SetOnElement can find the child among them.
    RefreshObjectsList();
    SetOnElement(step.childID);
    emit wentBack();
}

void GridContainer::Refresh() {
    if (active_) {
        protected_.reset();
        RefreshObjectsList();
        layout_.ShowSamePlace();
        emit containerChanged();
    }
}

void GridContainer::SetObjectsListGenerator(EntriesGenerator generator) {
    setup_.generator = std::move(generator);
    // RefreshObjectsList prefers the generator of a chosen sorting, which would keep the new one
    // from being used.
    parameters_.SetSorting(GridParameters::kNoSorting);
    Refresh();
}

void GridContainer::SetPage(int page) {
    layout_.ShowPage(page);
    emit containerChanged();
}

void GridContainer::Next() {
    if (CurrentPage() < PagesQuantity()) {
        SetPage(CurrentPage() + 1);
    }
}

void GridContainer::Prev() {
    if (CurrentPage() > 1) {
        SetPage(CurrentPage() - 1);
    }
}

void GridContainer::LastPage() {
    protected_.reset();
    RefreshObjectsList();
    // An empty list passes -1 here, the same value that IndexOf gives for an unknown id.
    layout_.ShowEntry(static_cast<int>(initList_.size()) - 1);
    emit containerChanged();
}

void GridContainer::SetOnElement(int id) {
    layout_.ShowEntry(IndexOf(id));
    emit containerChanged();
}

GridContainer::BackParams GridContainer::GetLastBackward() const {
    if (backwards_.isEmpty()) {
        throw std::logic_error("Backwards list is empty");
    }
    return backwards_.last();
}

void GridContainer::SetBackwards(QList<BackParams> steps) {
    backwards_ = std::move(steps);
    setup_.backEnabled = true;
    UpdateContent();
    layout_.ShowSamePlace();
}

void GridContainer::ClearBackwards() {
    backwards_.clear();
    // The folder becomes 0 without its entries being loaded, so Init sets the start folder only
    // after Clear.
    currentID_ = 0;
    UpdateContent();
    layout_.ShowSamePlace();
}

QList<GridElement*> GridContainer::Elements() const {
    QList<GridSlot*> ordered = slots_;
    // Sorts a copy, which leaves the order of the member list alone; slots without a cell or an
    // entry are then passed over.
    std::ranges::sort(ordered, {}, &GridSlot::Index);
    QList<GridElement*> cells;
    for (const GridSlot* slot : ordered) {
        if (GridElement* cell = slot->Cell(); cell && cell->Entry()) {
            cells.append(cell);
        }
    }
    return cells;
}

void GridContainer::SettingsOpen() {
    const auto open = [this] {
        if (active_) {
            GridContainerSettings::Open(*this);
        }
    };
    // WhileAlive covers a grid destroyed before the answer comes, and the check in `open` covers
    // one that was cleared.
    AuthorizedEntry::Knock(WhileAlive(this, open), "modifyContainers");
}

void GridContainer::ReloadParameters() {
    ApplyParameters(true);
    parameters_.Flush();
    Refresh();
}

void GridContainer::ExportPDF() const {
    GridPrinter* printer = GridPrinter::Instance();
    if (!printer) {
        Log::Warning("You need to put View_PDFExport on scene to be able to export pdf from grid.");
        return;
    }
    printer->Open(initList_, setup_.nameGetter ? setup_.nameGetter(currentID_) : "...");
}

void GridContainer::ProtectElement(EntryPtr entry) {
    protected_ = std::move(entry);
    RefreshCells();
}

int GridContainer::IndexOf(int id) const {
    const auto found = std::ranges::find(initList_, id, &IInitData::GetID);
    return found == initList_.end() ? -1 : static_cast<int>(found - initList_.begin());
}

void GridContainer::CompleteParameters() {
    parameters_.SetRC(parameters_.Rows().value_or(setup_.rows), parameters_.Cols().value_or(setup_.cols));
    parameters_.SetSpacing(parameters_.Spacing().value_or(static_cast<int>(setup_.spacing)));
    parameters_.SetStyle(parameters_.Style().value_or(setup_.style));
    const QString sorting = parameters_.Sorting();
    // A stored sorting that this setup does not offer falls back to none, so the stored key always
    // fits the setup.
    parameters_.SetSorting(setup_.sortingFunctions.Contains(sorting) ? sorting : GridParameters::kNoSorting);
}

void GridContainer::ApplyParameters(bool spacingInPercent) {
    layout_.SetShape({.rows = parameters_.Rows().value_or(setup_.rows),
                      .cols = parameters_.Cols().value_or(setup_.cols),
                      .spacing = parameters_.Spacing().value_or(0),
                      .spacingInPercent = spacingInPercent,
                      .style = setup_.forceStyle ? setup_.style : parameters_.Style().value_or(setup_.style),
                      .horizontal = setup_.horizontal,
                      .numsAtOnce = setup_.showNumsAtOnce,
                      .hidesBarWhenEmpty = setup_.disableButtonsIfNotUsing});
    SaveRC();
}

void GridContainer::SaveRC() {
    // Connected to the layout's `rowsChanged`, this also runs while the grid is being cleared,
    // when the counts must stay as they were.
    if (active_) {
        parameters_.SetRC(Rows(), layout_.KeptCols());
    }
}

void GridContainer::RefreshObjectsList() {
    const EntriesGenerator generator = setup_.sortingFunctions.Value(parameters_.Sorting(), setup_.generator);
    // An inactive grid or one without a generator gets an empty list, and UpdateContent still
    // tells the layout.
    initList_ = active_ && generator ? generator(currentID_) : InitEntries();
    if (active_ && initList_.isEmpty()) {
        Log::Info("Init list length is 0.");
    }
    UpdateContent();
}

void GridContainer::UpdateContent() {
    layout_.SetContent(static_cast<int>(initList_.size()), IsBackBtnActive());
}

}  // namespace ovra
