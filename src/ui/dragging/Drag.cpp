/*
 * Carries one dragged tile from the press to its end. The constructor grabs the mouse and asks for
 * a picture of the tile; each mouse move then shifts the item and hands the hover from one target
 * to the next. A release or a lost grab leads to Finish, which ends the hover, reports the drop
 * and schedules deletion. TargetAt serves both moving and dropping, so a drop is judged by the
 * same test as a hover.
 */
#include "ui/dragging/Drag.h"

#include <QPainter>

#include "platform/Shielded.h"
#include "ui/controls/ControlTree.h"
#include "ui/controls/Stage.h"
#include "ui/dragging/ElementReplacement.h"

namespace ovra {
namespace {

/// Lets the place that it will be dropped on show through.
constexpr double kOpacity = 0.85;

bool ShowsAt(const QQuickItem& item, QPointF scenePoint) {
    for (const QQuickItem* step = &item; step; step = step->parentItem()) {
        // The item itself must contain the point, but an ancestor counts only if it clips, so a
        // target scrolled out of its list's view is not hit.
        if ((step == &item || step->clip()) && !step->contains(step->mapFromScene(scenePoint))) {
            return false;
        }
    }
    return true;
}

}  // namespace

Drag::Drag(ElementReplacement& source, QPointF grip)
    : QQuickPaintedItem(Stage::Instance()->LayerItem(Layer::Notice)),
      source_(&source),
      shiftID_(source.GetShiftID()),
      payload_(source.Payload()),
      grip_(grip) {
    QQuickItem* tile = source.parentItem();
    setSize(tile->size());
    setOpacity(kOpacity);
    setAcceptedMouseButtons(Qt::LeftButton);
    setKeepMouseGrab(true);
    grabMouse();

    // The grab is asynchronous and sized in device pixels: a tile of 100 by 80 at a ratio of 1.5
    // gives 150 by 120.
    picture_ = tile->grabToImage((size() * window()->devicePixelRatio()).toSize());
    if (picture_) {
        connect(picture_.get(), &QQuickItemGrabResult::ready, this, [this] {
            // A quick release can come before the picture, and a late `lifted` would mark the tile
            // as dragged again.
            if (!finished_) {
                update();
                emit lifted();
            }
        });
    }
}

void Drag::MoveTo(QPointF scenePoint) {
    setPosition(parentItem()->mapFromScene(scenePoint) - grip_);
    Hover(TargetAt(scenePoint));
    if (hovered_) {
        emit hovered_->hovering(payload_);
    }
}

void Drag::paint(QPainter* painter) {
    if (picture_) {
        painter->drawImage(boundingRect(), picture_->image());
    }
}

void Drag::mouseMoveEvent(QMouseEvent* event) {
    MoveTo(event->scenePosition());
}

void Drag::mouseReleaseEvent(QMouseEvent* event) {
    Finish(TargetAt(event->scenePosition()));
}

void Drag::mouseUngrabEvent() {
    Finish(nullptr);
}

DropArea* Drag::TargetAt(QPointF scenePoint) const {
    const QList<QQuickItem*> items = VisibleItems(window()->contentItem());
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (auto* area = qobject_cast<DropArea*>(*item); area && ShowsAt(*area, scenePoint)) {
            // On another page the tile that it came from shows something else, and is a target like any other.
            const bool isItself = area == source_ && source_->Payload() == payload_;
            return area->GetShiftID() == shiftID_ && area->IsInteractable() && !isItself ? area : nullptr;
        }
    }
    return nullptr;
}

void Drag::Hover(DropArea* target) {
    if (target == hovered_) {
        return;
    }
    // The member is switched before either side is told, so if a handler destroys the new target,
    // the check below skips it.
    if (const QPointer<DropArea> left = std::exchange(hovered_, target)) {
        left->OnHoverEnd(payload_);
    }
    if (hovered_) {
        hovered_->OnHoverStart(payload_);
    }
}

void Drag::Finish(DropArea* target) {
    // A release is followed by the loss of the grab, which calls this again.
    if (std::exchange(finished_, true)) {
        return;
    }
    // Handlers run by ending the hover may destroy the target, so it is held weakly.
    const QPointer<DropArea> receiver = target;
    Hover(nullptr);
    if (receiver) {
        RunShielded([&] { emit receiver->dropped(payload_); });
    }
    RunShielded([&] { emit finished(); });
    setVisible(false);
    deleteLater();
}

}  // namespace ovra
