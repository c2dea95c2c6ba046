#pragma once

#include <QPointer>

#include "ui/controls/ControlTree.h"

namespace ovra {

/// The control under a pointer of our own: it shows as hovered, and a click goes to it.
class PointerTarget {
public:
    explicit PointerTarget(QQuickItem* root) : root_(root) {}
    ~PointerTarget() { SetNewTarget(nullptr); }

    /// Makes the control at that point the target.
    Selectable* Raycast(QPointF point);
    void SetNewTarget(Selectable* control);
    void PointerClick() const;

    [[nodiscard]] bool IsClickable() const { return !target_.isNull(); }
    /// The centre of the nearest control among those at the point and diagonally around it.
    [[nodiscard]] std::optional<QPointF> GetClosest(QPointF point) const;

private:
    Q_DISABLE_COPY_MOVE(PointerTarget)

    QQuickItem* root_;
    QPointer<Selectable> target_;
};

/// The nearest point of `area`.
[[nodiscard]] QPointF ClosestPoint(const QRectF& area, QPointF point);

}  // namespace ovra
