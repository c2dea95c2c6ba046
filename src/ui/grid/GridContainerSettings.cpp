/*
 * Holds a working copy of a grid's settings while the user edits them. The constructor reads the
 * copy from the container, the QML properties and the sorting list change it, and `Accept` writes
 * it back in one go. Columns are stored in their landscape form and pass through the grid's
 * `GridLayout` on the way to the screen and back, so columns, rows and limits are worked out anew
 * at each read. The container may go away first, so its users check the pointer and fall back to a
 * plain value.
 */
#include "ui/grid/GridContainerSettings.h"

#include "settings/language/Lang.h"
#include "ui/dialogs/ListController.h"

namespace ovra {
namespace {

// An unset spacing equals neither size, so it ends as `small`, as does any stored number that
// matches neither `none` nor `big`.
int OfferedSpacing(std::optional<int> stored) {
    for (const SpacingSize size : {SpacingSize::none, SpacingSize::big}) {
        if (stored == static_cast<int>(size)) {
            return *stored;
        }
    }
    return static_cast<int>(SpacingSize::small);
}

}  // namespace

GridContainerSettings* GridContainerSettings::Open(GridContainer& container) {
    auto* panel = new Shielded<GridContainerSettings>(container);
    // Named with its class because the static `Open` here hides the inherited one. It must come
    // before `CloseOnBack`, which does nothing while the panel is not open.
    panel->Dialog::Open("Ovra/Ui/grid/GridSettingsDialog.qml", Layer::Popup);
    panel->CloseOnBack();
    return panel;
}

// A style stored in the parameters wins over the one in the setup. The lowest column count is the
// smallest of three: a grid set up with 1 column gives min(2, 1, ...) = 1.
GridContainerSettings::GridContainerSettings(GridContainer& container)
    : Dialog(Lang::Get(container.Setup().gridName)),
      container_(&container),
      keptCols_(container.Layout()->KeptCols()),
      minCols_(std::min({GridGeometry::kCols.lowest, container.Setup().cols, container.Cols()})),
      spacing_(OfferedSpacing(container.Parameters().Spacing())),
      style_(static_cast<int>(container.Parameters().Style().value_or(container.Setup().style))),
      styleBlocked_(container.Setup().paginStyleNoEditable),
      sortingKeys_(container.Setup().sortingFunctions.Keys()),
      currentSortingKey_(container.Parameters().Sorting()) {
    // The unsorted choice counts as a key, so a grid without sorting functions has one key and
    // `SortingLabel` stays empty.
    sortingKeys_.append(GridParameters::kNoSorting);
    connect(container.Layout(), &GridLayout::roomChanged, this, &GridContainerSettings::changed);
    connect(&container, &GridContainer::cleared, this, &GridContainerSettings::Decline);
}

void GridContainerSettings::ChangeSortingOrder() {
    const auto resume = WhileAlive(this, [this] { CloseOnBack(); });
    QList<ListRow> rows;
    for (const QString& key : std::as_const(sortingKeys_)) {
        // The key is copied, since the loop's reference is gone by the time a row is clicked. A
        // choice changes the panel's field and reaches the grid with `Accept`.
        const auto choose = [this, key](ListController& list) {
            currentSortingKey_ = key;
            emit changed();
            list.Disable();
        };
        rows.append(
            {.title = Lang::Get(key), .onClick = WhileAlive(this, choose), .selected = key == currentSortingKey_});
    }
    ListController::Create(Lang::Get("sorting"), rows, {.searchEnabled = true, .additional = resume});
}

void GridContainerSettings::Accept() {
    if (container_) {
        GridParameters& parameters = container_->Parameters();
        // The columns go in as kept, not as shown, while `Rows` counts with the shown ones. The
        // reload comes after all four setters, so it sees them together.
        parameters.SetRC(Rows(), keptCols_);
        parameters.SetSpacing(spacing_);
        parameters.SetStyle(static_cast<PaginationStyle>(style_));
        parameters.SetSorting(currentSortingKey_);
        container_->ReloadParameters();
    }
    Close();
}

int GridContainerSettings::Cols() const {
    return container_ ? container_->Layout()->ColsShownFor(keptCols_) : keptCols_;
}

void GridContainerSettings::SetCols(int cols) {
    if (container_) {
        // The bounds cannot cross: `minCols_` is at most 2 and `MaxCols` at least 2. In a 600 by
        // 1000 window 12 columns show as 7, so a request for 9 becomes 7 before it is turned back
        // into a count to keep.
        keptCols_ = container_->Layout()->ColsToKeep(std::clamp(cols, minCols_, MaxCols()), keptCols_);
        emit changed();
    }
}

int GridContainerSettings::MaxCols() const {
    return container_ ? container_->Layout()->ColsShownFor(GridGeometry::kCols.highest) : GridGeometry::kCols.highest;
}

int GridContainerSettings::Rows() const {
    return container_ ? container_->Layout()->RowsFor(Cols(), spacing_) : 1;
}

QString GridContainerSettings::SortingLabel() const {
    return sortingKeys_.size() < 2 ? QString() : Lang::Get(currentSortingKey_);
}

void GridContainerSettings::CloseOnBack() {
    // The sorting list's callback may come after the panel has closed, and must not take the slot
    // then.
    if (IsOpen()) {
        TakeBackSlot([this] { Close(); });
    }
}

}  // namespace ovra
