#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

#include "ui/grid/GridGeometry.h"
#include "ui/grid/GridPaging.h"

namespace ovra {

/// What a grid's layout follows from, apart from its room, its window and its entries.
struct GridShape {
    /// Used until the grid has a size; from then on the rows follow from the columns.
    int rows = 1;
    /// In a landscape window. A portrait one shows fewer of a grid that fills lines across (`ColumnsIn`).
    int cols = 1;
    int spacing = 0;
    /// Whether `spacing` is a share of the column's width instead of pixels.
    bool spacingInPercent = false;
    PaginationStyle style = PaginationStyle::none;
    /// Fills column by column and scrolls sideways.
    bool horizontal = false;
    int numsAtOnce = 8;
    bool hidesBarWhenEmpty = true;
};

/// Where a grid's entries stand: its rows, the page or the line on show, and the controls around them.
///
/// It is also the view's model, of one row for each slot. Slots know nothing of entries and are only ever added or
/// removed at the end, so a change of folder or page fills the tiles anew and makes none.
class GridLayout : public QAbstractListModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(GridLayoutModel)
    QML_UNCREATABLE("Part of a GridContainer")
    /// The view sets these four: the window's size, the whole grid's size, what its controls leave to the cells, and
    /// how far it scrolled.
    Q_PROPERTY(QSizeF window READ Window WRITE SetWindow NOTIFY roomChanged)
    Q_PROPERTY(QSizeF room READ Room WRITE SetRoom NOTIFY roomChanged)
    Q_PROPERTY(QSizeF viewport READ Viewport WRITE SetViewport NOTIFY pitchChanged)
    Q_PROPERTY(int firstLine READ FirstLine WRITE NoteFirstLine NOTIFY scrollRequested)
    /// A cell with one gap, in whole pixels.
    Q_PROPERTY(QSize pitch READ Pitch NOTIFY pitchChanged)
    Q_PROPERTY(int spacing READ Spacing NOTIFY pitchChanged)
    Q_PROPERTY(int rows READ Rows NOTIFY pitchChanged)
    Q_PROPERTY(int cols READ Cols NOTIFY pitchChanged)
    Q_PROPERTY(bool horizontal READ IsHorizontal NOTIFY changed)
    Q_PROPERTY(bool scrolls READ Scrolls NOTIFY changed)
    Q_PROPERTY(bool overflows READ Overflows NOTIFY changed)
    Q_PROPERTY(bool hasScrollbar READ HasScrollbar NOTIFY changed)
    Q_PROPERTY(bool hasPageBar READ HasPageBar NOTIFY changed)
    Q_PROPERTY(bool hasBackCell READ HasBackCell NOTIFY changed)
    Q_PROPERTY(bool hasBackButton READ HasBackButton NOTIFY changed)
    Q_PROPERTY(int page READ Page NOTIFY changed)
    Q_PROPERTY(int pages READ Pages NOTIFY changed)

public:
    void SetShape(const GridShape& shape);
    /// Follow it with one of the `Show` operations.
    void SetContent(int entries, bool canGoBack);

    /// A page past the end gives the last one. The scroll styles go to their start.
    void ShowPage(int page);
    void ShowEntry(int index);
    /// Stays where it is, as far as the entries still reach.
    void ShowSamePlace();

    /// The index of the entry in that slot; -1 for an empty one.
    [[nodiscard]] int EntryAt(int slot) const;
    /// At most `room` of them, where `kHiddenPages` is a gap.
    Q_INVOKABLE QList<int> Numbers(int page, int pages, int room) const;
    /// The rows that the grid would have with those columns shown and that spacing in percent.
    [[nodiscard]] int RowsFor(int cols, int spacing) const;
    /// The columns shown in this window for those of a landscape one, and back. The grid's file keeps the latter.
    [[nodiscard]] int ColsShownFor(int cols) const;
    [[nodiscard]] int ColsToKeep(int shown, int kept) const;

    [[nodiscard]] const GridShape& Shape() const { return shape_; }
    [[nodiscard]] QSizeF Room() const { return room_; }
    [[nodiscard]] int Rows() const { return shape_.rows; }
    /// Those on show.
    [[nodiscard]] int Cols() const { return shape_.cols; }
    /// Those that were set, for a landscape window.
    [[nodiscard]] int KeptCols() const { return set_.cols; }
    [[nodiscard]] int Page() const { return page_; }
    [[nodiscard]] int Pages() const { return GroupsOf(EntriesPerPage(), entries_); }
    [[nodiscard]] bool Scrolls() const { return IsScrollStyle(shape_.style); }
    [[nodiscard]] int Spacing() const { return GeometryOf(viewport_, shape_).spacing; }
    [[nodiscard]] QSize Pitch() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : slots_; }
    [[nodiscard]] QVariant data(const QModelIndex& /*index*/, int /*role*/) const override { return {}; }

signals:
    /// The slots may hold other entries now.
    void changed();
    /// The view is to scroll to `firstLine`.
    void scrollRequested();
    /// A new size gave the grid another number of rows or columns.
    void rowsChanged();
    void pitchChanged();
    void roomChanged();

private:
    [[nodiscard]] static GridGeometry GeometryOf(QSizeF size, const GridShape& shape);
    [[nodiscard]] int FittingRows(const GridShape& shape) const;

    /// Lays the grid out again from its set shape, and stays near the entry that it showed first.
    void Relayout();

    [[nodiscard]] QSizeF Window() const { return window_; }
    void SetWindow(QSizeF window);
    void SetRoom(QSizeF room);
    [[nodiscard]] QSizeF Viewport() const { return viewport_; }
    void SetViewport(QSizeF viewport);
    [[nodiscard]] int FirstLine() const { return firstLine_; }
    void NoteFirstLine(int line) { firstLine_ = line; }

    [[nodiscard]] bool IsHorizontal() const { return shape_.horizontal; }
    [[nodiscard]] bool Overflows() const { return Scrolls() && entries_ > PerPage(); }
    [[nodiscard]] bool HasScrollbar() const { return shape_.style == PaginationStyle::scrollWithBar; }
    [[nodiscard]] bool HasPageBar() const { return !Scrolls() && (entries_ > 0 || !shape_.hidesBarWhenEmpty); }
    /// A page of one cell has none to spare.
    [[nodiscard]] bool HasBackCell() const { return canGoBack_ && !Scrolls() && PerPage() > 1; }
    [[nodiscard]] bool HasBackButton() const { return canGoBack_ && !HasBackCell(); }

    [[nodiscard]] int PerPage() const { return shape_.rows * shape_.cols; }
    [[nodiscard]] int EntriesPerPage() const { return PerPage() - (HasBackCell() ? 1 : 0); }
    [[nodiscard]] int PerLine() const { return shape_.horizontal ? shape_.rows : shape_.cols; }
    [[nodiscard]] int LinesPerScreen() const { return PerPage() / PerLine(); }
    [[nodiscard]] int Lines() const { return GroupsOf(PerLine(), entries_); }

    void Show(int page, int firstLine);
    void Resize(int count);

    /// As it was set, and as it is laid out, with the rows that fit and the columns that the window shows.
    GridShape set_;
    GridShape shape_;
    QSizeF window_;
    QSizeF room_;
    QSizeF viewport_;
    int entries_ = 0;
    bool canGoBack_ = false;
    int page_ = 1;
    int firstLine_ = 0;
    int slots_ = 0;
};

}  // namespace ovra
