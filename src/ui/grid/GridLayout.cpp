/*
 * Works out which entries stand in which slots, and tells the view when that changes. The shape as
 * set is kept apart from the one laid out, so each new layout starts from the set one and a narrow
 * window loses nothing. Changes of shape, and changes of size that alter rows or columns, pass
 * through `Relayout`. That ends in `Show`, which limits the page or line, fits the number of slots
 * and sends the signals.
 */
#include "ui/grid/GridLayout.h"

namespace ovra {

void GridLayout::SetShape(const GridShape& shape) {
    set_ = shape;
    // The columns serve as a divisor for lines and cell sizes, so zero must not get through.
    set_.cols = std::max(1, shape.cols);
    Relayout();
}

void GridLayout::Relayout() {
    // Must be read before `shape_` changes, as the helpers use the old layout. Page 3 with 8
    // entries a page starts at entry 16; with 12 a page that entry is on page 16 / 12 + 1 = 2.
    const int firstEntry = Scrolls() ? firstLine_ * PerLine() : (page_ - 1) * EntriesPerPage();
    shape_ = set_;
    shape_.cols = ColsShownFor(set_.cols);
    shape_.rows = FittingRows(shape_);
    emit pitchChanged();
    Show(firstEntry / EntriesPerPage() + 1, firstEntry / PerLine());
}

void GridLayout::SetContent(int entries, bool canGoBack) {
    entries_ = entries;
    canGoBack_ = canGoBack;
}

void GridLayout::ShowPage(int page) {
    Show(page, 0);
}

void GridLayout::ShowEntry(int index) {
    index = std::max(0, index);
    Show(index / EntriesPerPage() + 1, FirstLineShowing(index / PerLine(), Lines(), LinesPerScreen()));
}

void GridLayout::ShowSamePlace() {
    // Near the end the entries may no longer reach this far, so `Show` limits the line. Past this
    // test there are more lines than fit a screen, and the entries alone give enough slots.
    if (!Scrolls() || firstLine_ >= Lines() - LinesPerScreen()) {
        Show(page_, firstLine_);
        return;
    }
    // The view may stand between two lines, and must not jump.
    Resize(entries_);
    emit changed();
}

int GridLayout::EntryAt(int slot) const {
    // The back cell takes slot 0, which gives place -1 and so no entry. With 12 cells a page, slot
    // 1 of page 2 holds entry 0 + 11.
    const int place = slot - (HasBackCell() ? 1 : 0);
    const int entry = place + (page_ - 1) * EntriesPerPage();
    return place >= 0 && slot < slots_ && entry < entries_ ? entry : -1;
}

QList<int> GridLayout::Numbers(int page, int pages, int room) const {
    for (int atOnce = shape_.numsAtOnce; atOnce > 0; --atOnce) {
        // Asks for fewer numbers until the list fits; if none does, the result is empty.
        if (QList<int> numbers = PageNumbers(shape_.style, page, pages, atOnce); numbers.size() <= room) {
            return numbers;
        }
    }
    return {};
}

int GridLayout::RowsFor(int cols, int spacing) const {
    return FittingRows({.rows = shape_.rows, .cols = cols, .spacing = spacing, .spacingInPercent = true});
}

int GridLayout::ColsShownFor(int cols) const {
    // A strip scrolls sideways, so a narrower window only shows less of it.
    return set_.horizontal ? cols : ColumnsIn(window_, cols);
}

int GridLayout::ColsToKeep(int shown, int kept) const {
    return set_.horizontal ? shown : ColumnsToKeep(window_, shown, kept);
}

QSize GridLayout::Pitch() const {
    const GridGeometry geometry = GeometryOf(viewport_, shape_);
    const QSizeF cell = geometry.GetWH(shape_.rows, shape_.cols);
    // Rounding the cell down keeps a line of cells within the viewport. Without a viewport the
    // sizes are zero or negative, hence the minimum of 1.
    return QSize(qFloor(cell.width()) + geometry.spacing, qFloor(cell.height()) + geometry.spacing).expandedTo({1, 1});
}

GridGeometry GridLayout::GeometryOf(QSizeF size, const GridShape& shape) {
    GridGeometry geometry{.size = size};
    geometry.spacing = shape.spacingInPercent ? geometry.SpacingFor(shape.spacing, shape.cols) : shape.spacing;
    return geometry;
}

int GridLayout::FittingRows(const GridShape& shape) const {
    // Measures the whole grid and not the viewport, so controls that appear or vanish do not alter
    // the rows.
    return room_.isEmpty() ? std::max(1, shape.rows) : GeometryOf(room_, shape).GetRowsForCols(shape.cols);
}

void GridLayout::SetWindow(QSizeF window) {
    if (std::exchange(window_, window) != window) {
        emit roomChanged();
        if (ColsShownFor(set_.cols) != shape_.cols) {
            Relayout();
            emit rowsChanged();
        }
    }
}

void GridLayout::SetRoom(QSizeF room) {
    room_ = room;
    emit roomChanged();
    if (FittingRows(shape_) != shape_.rows) {
        Relayout();
        emit rowsChanged();
    }
}

void GridLayout::SetViewport(QSizeF viewport) {
    if (viewport != viewport_) {
        // The view may write its own first line while it reacts to the new pitch, so the old one
        // is put back before scrolling is requested.
        const int line = firstLine_;
        viewport_ = viewport;
        emit pitchChanged();
        firstLine_ = line;
        emit scrollRequested();
    }
}

void GridLayout::Show(int page, int firstLine) {
    page_ = Scrolls() ? 1 : std::clamp(page, 1, std::max(1, Pages()));
    // A screenful of slots stays even when they are empty: the next folder will want their tiles.
    Resize(Scrolls() ? std::max(entries_, PerPage()) : PerPage());
    emit changed();
    // Set after the slots and `changed`, during which the view may note another line. With fewer
    // lines than a screen holds, the inner limit keeps the range from turning negative.
    firstLine_ = Scrolls() ? std::clamp(firstLine, 0, std::max(0, Lines() - LinesPerScreen())) : 0;
    emit scrollRequested();
}

void GridLayout::Resize(int count) {
    if (count > slots_) {
        // The model's ranges include both ends: growing from 12 to 20 slots announces 12 to 19.
        // The count must change between the begin and end calls.
        beginInsertRows({}, slots_, count - 1);
        slots_ = count;
        endInsertRows();
    } else if (count < slots_) {
        beginRemoveRows({}, count, slots_ - 1);
        slots_ = count;
        endRemoveRows();
    }
}

}  // namespace ovra
