#pragma once

#include <QQuickItem>

namespace ovra {

/// A place that takes dragged things of its own kind. Of those under the pointer only the frontmost is asked.
/// QML calls it `DropTarget`, since Qt Quick has a `DropArea` of its own.
class DropArea : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropTarget)
    /// The kind of drag that it takes part in.
    Q_PROPERTY(int shiftID MEMBER shiftID_ NOTIFY shiftIDChanged)
    Q_PROPERTY(bool containsDrag READ ContainsDrag NOTIFY containsDragChanged)

public:
    using QQuickItem::QQuickItem;

    [[nodiscard]] int GetShiftID() const { return shiftID_; }
    [[nodiscard]] bool IsInteractable() const { return isEnabled(); }
    [[nodiscard]] bool ContainsDrag() const { return containsDrag_; }

    void OnHoverStart(const QVariant& dragged);
    void OnHoverEnd(const QVariant& dragged);

signals:
    // Each gives the `payload` of what is dragged.
    void dropped(const QVariant& dragged);
    void hoverStarted(const QVariant& dragged);
    /// At every move.
    void hovering(const QVariant& dragged);
    void hoverEnded(const QVariant& dragged);

    void shiftIDChanged();
    void containsDragChanged();

private:
    int shiftID_ = 1;
    bool containsDrag_ = false;
};

}  // namespace ovra
