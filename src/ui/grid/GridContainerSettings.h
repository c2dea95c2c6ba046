#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/grid/GridContainer.h"

namespace ovra {

/// The panel in which the user chooses a grid's columns, spacing, paging and order. Nothing changes before `Accept`.
class GridContainerSettings : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    /// On show in this window.
    Q_PROPERTY(int cols READ Cols WRITE SetCols NOTIFY changed)
    Q_PROPERTY(int minCols READ MinCols CONSTANT)
    Q_PROPERTY(int maxCols READ MaxCols NOTIFY changed)
    /// What the grid will have with these columns.
    Q_PROPERTY(int rows READ Rows NOTIFY changed)
    /// The grid's size, which the sketch of it follows.
    Q_PROPERTY(QSizeF room READ Room NOTIFY changed)
    /// A `SpacingSize`.
    Q_PROPERTY(int spacing MEMBER spacing_ NOTIFY changed)
    /// A `PaginationStyle`.
    Q_PROPERTY(int style MEMBER style_ NOTIFY changed)
    Q_PROPERTY(bool styleBlocked MEMBER styleBlocked_ CONSTANT)
    /// Empty for a grid with only one order.
    Q_PROPERTY(QString sorting READ SortingLabel NOTIFY changed)

public:
    static GridContainerSettings* Open(GridContainer& container);

    explicit GridContainerSettings(GridContainer& container);

    Q_INVOKABLE void ChangeSortingOrder();
    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Decline() { Close(); }

signals:
    void changed();

private:
    /// A grid that is made as one column may go back to one.
    [[nodiscard]] int Cols() const;
    void SetCols(int cols);
    [[nodiscard]] int MinCols() const { return minCols_; }
    [[nodiscard]] int MaxCols() const;
    [[nodiscard]] int Rows() const;
    [[nodiscard]] QSizeF Room() const { return container_ ? container_->Layout()->Room() : QSizeF(); }
    [[nodiscard]] QString SortingLabel() const;
    void CloseOnBack();

    QPointer<GridContainer> container_;
    /// For a landscape window, as the grid's file keeps them, so that turning the window keeps the choice.
    int keptCols_;
    int minCols_;
    int spacing_;
    int style_;
    bool styleBlocked_;
    QStringList sortingKeys_;
    QString currentSortingKey_;
};

}  // namespace ovra
