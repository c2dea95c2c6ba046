/*
 * Tracks the control under a pointer and moves the hover along with it. Raycast looks the control
 * up and stores it, and PointerClick activates that stored target without looking again, so a
 * caller must raycast first. GetClosest searches without changing the target.
 */
#include "access/pointer/PointerTarget.h"

#include <QLineF>

namespace ovra {

Selectable* PointerTarget::Raycast(QPointF point) {
    SetNewTarget(ControlAt(root_, point));
    return target_;
}

void PointerTarget::SetNewTarget(Selectable* control) {
    if (target_ && target_ != control) {
        target_->SetHovered(false);
    }
    target_ = control;
    if (target_) {
        target_->SetHovered(true);
    }
}

void PointerTarget::PointerClick() const {
    if (target_) {
        target_->Activate();
    }
}

std::optional<QPointF> PointerTarget::GetClosest(QPointF point) const {
    constexpr qreal kReach = 50;
    std::optional<QPointF> closest;
    qreal shortest = 0;
    // The point itself first, or the pointer would be pulled off a small control onto its neighbour.
    for (const QPointF probe : {QPointF(), QPointF(1, -1), QPointF(-1, 1), QPointF(-1, -1), QPointF(1, 1)}) {
        if (const Selectable* control = ControlAt(root_, point + probe * kReach)) {
            // Distance runs to the nearest point of the control, so it is 0 when the point is
            // inside, but the centre is what gets returned. On a tie the earlier probe wins, which
            // favours the control under the point itself.
            const qreal distance = QLineF(point, ClosestPoint(control->Rectangle(), point)).length();
            if (!closest || distance < shortest) {
                closest = control->Rectangle().center();
                shortest = distance;
            }
        }
    }
    return closest;
}

QPointF ClosestPoint(const QRectF& area, QPointF point) {
    return {qBound(area.left(), point.x(), area.right()), qBound(area.top(), point.y(), area.bottom())};
}

}  // namespace ovra
