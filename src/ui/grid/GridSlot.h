#pragma once

#include "ui/controls/Stage.h"
#include "ui/grid/GridContainer.h"

namespace ovra {

/// One place of a grid's view. It makes its cell when it first has an entry, and fills that same cell from then on.
class GridSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ovra::GridContainer* container MEMBER container_ NOTIFY containerChanged)
    /// -1 while the view keeps it in reserve.
    Q_PROPERTY(int place MEMBER index_ NOTIFY placeChanged)

public:
    using QQuickItem::QQuickItem;
    ~GridSlot() override;

    [[nodiscard]] int Index() const { return index_; }
    /// Null until it has had an entry.
    [[nodiscard]] GridElement* Cell() const { return qobject_cast<GridElement*>(cell_.Item()); }

signals:
    void containerChanged();
    void placeChanged();

protected:
    void componentComplete() override;

private:
    void Fill();
    void MakeCell(const QString& qml);
    void FitCell();
    void FollowDrags(GridElement& cell);

    QPointer<GridContainer> container_;
    int index_ = -1;
    QString qml_;
    StageItem cell_;
};

}  // namespace ovra
