/*
 * Keeps the hover flag, changing it before the signals go out so that handlers read the new state.
 */
#include "ui/dragging/DropArea.h"

namespace ovra {

void DropArea::OnHoverStart(const QVariant& dragged) {
    containsDrag_ = true;
    emit containsDragChanged();
    emit hoverStarted(dragged);
}

void DropArea::OnHoverEnd(const QVariant& dragged) {
    containsDrag_ = false;
    emit containsDragChanged();
    emit hoverEnded(dragged);
}

}  // namespace ovra
