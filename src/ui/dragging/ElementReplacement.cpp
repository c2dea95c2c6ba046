/*
 * Filters the parent item's mouse events and turns a press followed by a far enough move into a
 * Drag. The press position is kept, moves are measured against it, and starting the drag uses it
 * up, so one press starts at most one drag. The Drag's signals then switch the dragging state on
 * and off.
 */
#include "ui/dragging/ElementReplacement.h"

namespace ovra {
namespace {

constexpr double kShortestPull = 24;
/// Of the tile's shorter side.
constexpr double kPullShare = 0.3;

}  // namespace

void ElementReplacement::componentComplete() {
    DropArea::componentComplete();
    if (parentItem()) {
        parentItem()->installEventFilter(this);
    }
}

bool ElementReplacement::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        pressedAt_ = static_cast<QMouseEvent*>(event)->position();
    } else if (event->type() == QEvent::MouseMove && draggable_ && pressedAt_) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // A long press ends the pressed state, and what it opened must not be dragged over.
        if (parentItem()->property("pressed").toBool() && IsPull(move->position() - *pressedAt_)) {
            OnBeginDrag(move->scenePosition());
            return true;
        }
    }
    return false;
}

bool ElementReplacement::IsPull(QPointF distance) const {
    // A tile of 200 by 100 needs a pull of 30; one of 60 by 60 would need 18, so the minimum of 24
    // applies.
    return QLineF({}, distance).length() >= std::max(kShortestPull, std::min(width(), height()) * kPullShare);
}

void ElementReplacement::OnBeginDrag(QPointF scenePoint) {
    auto* drag = new Drag(*this, *std::exchange(pressedAt_, std::nullopt));
    connect(drag, &Drag::lifted, this, [this] { SetDragging(true); });
    connect(drag, &Drag::finished, this, [this] {
        SetDragging(false);
        emit ended();
    });
    emit started(drag);
    drag->MoveTo(scenePoint);
}

void ElementReplacement::SetDragging(bool dragging) {
    if (std::exchange(dragging_, dragging) != dragging) {
        emit draggingChanged();
    }
}

}  // namespace ovra
