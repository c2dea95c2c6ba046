#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/grid/GridContainer.h"

namespace ovra {

/// The panel in which the user chooses a grid's columns, spacing, paging and order. Nothing changes before `Accept`.
class GridContainerSettings : public ovra::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(int cols MEMBER cols_ NOTIFY changed)
    Q_PROPERTY(int minCols READ MinCols CONSTANT)
    Q_PROPERTY(int maxCols READ MaxCols CONSTANT)
    /// What the grid will have with these columns.
    Q_PROPERTY(int rows READ Rows NOTIFY changed)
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
    [[nodiscard]] int MinCols() const { return minCols_; }
    [[nodiscard]] static int MaxCols() { return GridGeometry::kCols.highest; }
    [[nodiscard]] int Rows() const;
    [[nodiscard]] QString SortingLabel() const;
    void CloseOnBack();

    QPointer<GridContainer> container_;
    int cols_;
    int minCols_;
    int spacing_;
    int style_;
    bool styleBlocked_;
    QStringList sortingKeys_;
    QString currentSortingKey_;
};

}  // namespace ovra
